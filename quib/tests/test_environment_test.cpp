// Every test starts as a fresh start of the program would: a run that one test
// ended must not keep the next test's run from its message loop.
#include <gtest/gtest.h>

#include "quib/tests/quib_fixture.h"

namespace {

// One test's environment, made and ended inside another test.
class OneTestsEnvironment : public QuibEnvironment {
public:
    TScriptedInteraction& Interaction() { return *Script; }
    void TestBody() override {}
};

TEST(TestEnvironment, ARunEndedInOneTestLeavesTheNextRunItsMessageLoop)
{
    {
        OneTestsEnvironment ended;
        Application->Terminate();
    }
    OneTestsEnvironment next;
    EXPECT_FALSE(Application->Terminated());
    bool looped = false;
    next.Interaction().OnMessageLoop([&looped] {
        looped = true;
        FormMain->Close();
    });
    WinMain("");
    EXPECT_TRUE(looped);
}

}  // namespace
