#pragma once
// Sets an environment variable for one test and puts the old value back afterwards.

#include <cstdlib>
#include <optional>
#include <string>

class ScopedVariable {
public:
    // An empty value removes the variable for the test.
    ScopedVariable(std::string name, const std::string& value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        Put(value.empty() ? std::nullopt : std::optional<std::string>(value));
    }
    ~ScopedVariable() { Put(old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Put(const std::optional<std::string>& value) const {
        if (value) {
            setenv(name_.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

    std::string name_;
    std::optional<std::string> old_;
};
