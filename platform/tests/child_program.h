#pragma once
// The path of the child program the start tests run (test_child.cpp lists its modes).

#include <string>

inline const std::string kChild = PLATFORM_TEST_CHILD;

inline std::string ChildFolder() { return kChild.substr(0, kChild.rfind('/')); }
