// The application object: forms it creates, the main form's close ending the run,
// and the close actions.
#include <gtest/gtest.h>

#include "vcl/forms.h"
#include "vcl/testing/fresh_application.h"
#include "vcl/testing/scripted_interaction.h"
#include "vcl/testing/case_names.h"

namespace {

class TSeenForm;
// Filled by CreateForm through a reference; the TSeenForm constructor compares it with this, so
// the class must be declared first and defined after.
TSeenForm* SeenForm = nullptr;

// Records whether the global reference was already set while it was being built.
class TSeenForm : public TForm {
public:
    // Reads SeenForm in the member initializer, so the flag is true only if CreateForm stored the
    // new object's address in the reference before this constructor ran.
    explicit TSeenForm(TComponent* owner) : TForm(owner), referenceSetDuringCreation(SeenForm == this) {}
    bool referenceSetDuringCreation;
};

TEST(Application, CreateFormSetsTheReferenceBeforeTheFormIsBuiltAndMakesTheFirstTheMainForm)
{
    ScriptedInteractionScope interaction;
    TApplication app;
    app.CreateForm(SeenForm);
    ASSERT_NE(SeenForm, nullptr);
    EXPECT_TRUE(SeenForm->referenceSetDuringCreation);
    EXPECT_EQ(app.MainForm(), SeenForm);
    // A second CreateForm into a fresh null pointer must leave MainForm on the first form created.
    TSeenForm* second = nullptr;
    app.CreateForm(second);
    EXPECT_EQ(app.MainForm(), SeenForm);
}

// One row per close action: what OnClose sets the action to, whether the main form is still
// visible after Close, and whether Application counts as terminated afterwards.
struct CloseCase {
    const char* name;
    TCloseAction action;
    bool staysVisible;
    bool endsTheRun;
};

void PrintTo(const CloseCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

// Each case gets an application of its own, since a run that ended stays ended.
class CloseActions : public FreshApplication, public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseActions, DecideWhetherTheMainFormClosesAndTheRunEnds)
{
    ScriptedInteractionScope interaction;
    TForm* form = nullptr;
    Application->CreateForm(form);
    int closes = 0;
    // Overrides the action Close proposes with the row's action and counts calls, so the test can
    // require exactly one OnClose per Close.
    form->OnClose = [&](TObject*, TCloseAction& action) {
        ++closes;
        action = GetParam().action;
    };
    bool visibleInLoop = false;
    // Runs inside Run's message loop: it records visibility first, since Run must show the main
    // form before looping, and then closes that form.
    interaction->OnMessageLoop([&] {
        visibleInLoop = form->Visible();
        form->Close();
    });
    Application->Run();
    EXPECT_TRUE(visibleInLoop) << "Run shows the main form first";
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(form->Visible(), GetParam().staysVisible);
    EXPECT_EQ(Application->Terminated(), GetParam().endsTheRun);
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseActions,
                         ::testing::Values(CloseCase{"Hide", caHide, false, true},
                                           CloseCase{"Free", caFree, false, true},
                                           CloseCase{"None", caNone, true, false}),
                         ::testing::PrintToStringParamName());

class ApplicationRun : public FreshApplication, public ::testing::Test {};

TEST_F(ApplicationRun, ATerminateWhileTheMainFormIsCreatedEndsTheRunBeforeItsLoop)
{
    ScriptedInteractionScope interaction;
    TForm* form = nullptr;
    Application->CreateForm(form);
    // Terminate before Run means Run must return without entering its loop, so the scripted loop
    // callback must never fire.
    Application->Terminate();
    bool looped = false;
    interaction->OnMessageLoop([&] { looped = true; });
    Application->Run();
    EXPECT_FALSE(looped);
}

// What a form saw of its owner while it was destroyed.
struct OwnerSeen {
    bool anApplication = false;
    bool holdingTheFormAsMain = false;
};
OwnerSeen SeenAtDestruction;

class TWitnessForm : public TForm {
public:
    using TForm::TForm;
    ~TWitnessForm() override
    {
        // Runs before the TForm part is torn down; CreateForm made the application the owner, so
        // the cast succeeds only while the owner is still a whole TApplication object.
        const auto* app = dynamic_cast<const TApplication*>(Owner());
        SeenAtDestruction = {app != nullptr, app && app->MainForm() == this};
    }
};

TEST(Application, DestroyingTheApplicationFreesItsFormsWhileItIsStillTheApplication)
{
    // The global outlives each test, so it is reset before the application is destroyed.
    SeenAtDestruction = {};
    auto* app = new TApplication;
    TWitnessForm* form = nullptr;
    app->CreateForm(form);
    delete app;
    EXPECT_TRUE(SeenAtDestruction.anApplication);
    EXPECT_TRUE(SeenAtDestruction.holdingTheFormAsMain);
}

TEST(Application, MessageBoxGoesThroughTheInteractionWithItsFlags)
{
    ScriptedInteractionScope interaction;
    // Queues IDNO as the scripted answer; the request itself is recorded in Boxes for the checks
    // below.
    interaction->AnswerBox(IDNO, "Save Configuration");
    EXPECT_EQ(Application->MessageBox("Save Configuration", "Confirmation", MB_YESNO | MB_ICONQUESTION), IDNO);
    const MessageBoxRequest& box = interaction->Boxes().at(0);
    EXPECT_EQ(box.caption, "Confirmation");
    // MB_YESNO gives the Yes and No buttons in that order, and with no default flag the first
    // button, Yes, is the default.
    EXPECT_EQ(box.Buttons(), (std::vector<int>{IDYES, IDNO}));
    EXPECT_EQ(box.DefaultAnswer(), IDYES);
}

}  // namespace
