// Event rules of check boxes, radio buttons, edits and menu items; focus and the
// exits of containers; key strokes with a caret; alignment; the application guard.
#include <gtest/gtest.h>

#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/pages.h"
#include "vcl/stdctrls.h"
#include "vcl/testing/scripted_interaction.h"
#include "vcl/testing/case_names.h"

namespace {

// Creates a component that owner frees later and places it in parent; the name is what Watch logs.
template <class T>
T* Make(TComponent* owner, TWinControl* parent, const std::string& name)
{
    T* c = new T(owner);
    c->SetName(name);
    c->SetParent(parent);
    return c;
}

// Each test gets a form owned by Application, with every control made by Make owned by the form,
// so the destructor's delete frees them all. The interaction scope lives as long as the fixture,
// so boxes raised by handlers meet scripted answers.
class Controls : public ::testing::Test {
protected:
    Controls()
    {
        form = new TForm(Application);
        form->SetName("form");
        form->SetBounds(0, 0, 400, 300);
    }
    ~Controls() override { delete form; }
    // Every event of interest appends "name:event".
    void Watch(TControl* c)
    {
        c->OnClick = [this, c](TObject*) { log.push_back(c->Name() + ":click"); };
        // Only windowed controls have OnEnter and OnExit, so those hooks are added only when the
        // cast succeeds.
        if (auto* w = dynamic_cast<TWinControl*>(c)) {
            w->OnEnter = [this, w](TObject*) { log.push_back(w->Name() + ":enter"); };
            w->OnExit = [this, w](TObject*) { log.push_back(w->Name() + ":exit"); };
        }
    }
    ScriptedInteractionScope interaction;
    TForm* form;
    std::vector<std::string> log;
};

TEST_F(Controls, CheckBoxWriteRunsOnClickOnEveryChangeOnly)
{
    auto* box = Make<TCheckBox>(form, form, "box");
    Watch(box);
    // Five writes give three changes (to true, to false, back to true); a write of the state
    // already held raises nothing.
    const bool writes[] = {true, true, false, false, true};
    for (bool w : writes) box->SetChecked(w);
    EXPECT_EQ(log, (std::vector<std::string>{"box:click", "box:click", "box:click"}));
    // A user click toggles the checked box off and runs OnClick, making the fourth entry.
    box->UserClick();
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Controls, RadioTrueClearsSiblingsOfTheSameParentOnlyThenClicks)
{
    // Radio groups are per parent: a and b share p1 while c sits alone on p2, so checking b clears
    // a but leaves c set.
    auto* p1 = Make<TPanel>(form, form, "p1");
    auto* p2 = Make<TPanel>(form, form, "p2");
    auto* a = Make<TRadioButton>(form, p1, "a");
    auto* b = Make<TRadioButton>(form, p1, "b");
    auto* c = Make<TRadioButton>(form, p2, "c");
    for (auto* r : {a, b, c}) Watch(r);
    a->SetChecked(true);
    c->SetChecked(true);
    b->SetChecked(true);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_TRUE(c->Checked());
    b->SetChecked(true);   // the state it has: nothing
    b->SetChecked(false);  // false: nothing
    EXPECT_EQ(log, (std::vector<std::string>{"a:click", "c:click", "b:click"}));
    // A user click on the unchecked a checks it and logs its click.
    a->UserClick();
    EXPECT_TRUE(a->Checked());
    EXPECT_EQ(log.back(), "a:click");
}

TEST_F(Controls, EditTextAndClearRunOnChangeWhenTheTextChanges)
{
    auto* ed = Make<TEdit>(form, form, "ed");
    int changes = 0;
    ed->OnChange = [&](TObject*) { ++changes; };
    ed->SetText("abc");
    ed->SetText("abc");
    // Clear on an empty text changes nothing, so only the first SetText and the first Clear count.
    ed->Clear();
    ed->Clear();
    EXPECT_EQ(changes, 2);
}

TEST_F(Controls, DisabledControlsAndControlsInDisabledContainersTakeNoInput)
{
    auto* panel = Make<TPanel>(form, form, "panel");
    auto* box = Make<TCheckBox>(form, panel, "box");
    auto* ed = Make<TEdit>(form, panel, "ed");
    Watch(box);
    // Disabling the panel blocks input to its children even though their own Enabled stays true;
    // later the box is disabled itself.
    panel->SetEnabled(false);
    box->UserClick();
    ed->UserType("a");
    panel->SetEnabled(true);
    box->SetEnabled(false);
    box->UserClick();
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(ed->Text(), "");
    EXPECT_TRUE(log.empty());
}

TEST_F(Controls, MenuItemClickRunsOnlyWhenEnabled)
{
    TMainMenu menu(form);
    auto* item = new TMenuItem(form);
    menu.Items()->Add(item);
    int clicks = 0;
    item->OnClick = [&](TObject*) { ++clicks; };
    item->UserClick();
    item->SetEnabled(false);
    item->UserClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, FocusRunsExitsInnermostFirstAndEntersOutermostFirst)
{
    auto* outer = Make<TPanel>(form, form, "outer");
    auto* inner = Make<TPanel>(form, outer, "inner");
    auto* ed1 = Make<TEdit>(form, inner, "ed1");
    auto* other = Make<TPanel>(form, form, "other");
    auto* ed2 = Make<TEdit>(form, other, "ed2");
    for (TControl* c : std::initializer_list<TControl*>{outer, inner, ed1, other, ed2}) Watch(c);
    form->Show();
    ed1->SetFocus();
    log.clear();
    ed2->SetFocus();
    // Exits run from ed1 out to the last container below the common ancestor, the form, which gets
    // neither event; enters then run from other down to ed2.
    EXPECT_EQ(log, (std::vector<std::string>{"ed1:exit", "inner:exit", "outer:exit", "other:enter", "ed2:enter"}));
    EXPECT_TRUE(ed2->Focused());
}

TEST_F(Controls, ControlsOnHiddenPagesDisabledParentsOrAHiddenFormCannotTakeFocus)
{
    auto* book = Make<TPageControl>(form, form, "book");
    auto* page1 = Make<TTabSheet>(form, book, "page1");
    auto* page2 = Make<TTabSheet>(form, book, "page2");
    auto* onPage1 = Make<TEdit>(form, page1, "onPage1");
    auto* onPage2 = Make<TEdit>(form, page2, "onPage2");
    auto* panel = Make<TPanel>(form, form, "panel");
    auto* inPanel = Make<TEdit>(form, panel, "inPanel");
    book->SetActivePage(page1);
    // CanFocus needs a shown form and every parent enabled and visible; page2 is not the active
    // page, so it is hidden.
    EXPECT_FALSE(onPage1->CanFocus()) << "the form is not shown yet";
    form->Show();
    EXPECT_TRUE(onPage1->CanFocus());
    EXPECT_FALSE(onPage2->CanFocus());
    panel->SetEnabled(false);
    EXPECT_FALSE(inPanel->CanFocus());
    // SetFocus on a control that cannot take focus throws EInvalidOperation with this message;
    // FAIL is reached only if nothing was thrown.
    try {
        onPage2->SetFocus();
        FAIL();
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), "Cannot focus a disabled or invisible window");
    }
}

TEST_F(Controls, HidingThePageWithTheFocusLeavesItsContainers)
{
    auto* book = Make<TPageControl>(form, form, "book");
    auto* page1 = Make<TTabSheet>(form, book, "page1");
    Make<TTabSheet>(form, book, "page2");
    auto* panel = Make<TPanel>(form, page1, "panel");
    auto* ed = Make<TEdit>(form, panel, "ed");
    Watch(panel);
    book->SetActivePage(page1);
    form->Show();
    ed->SetFocus();
    // Switching pages hides page1 while ed has the focus, so focus leaves ed and the panel exits;
    // the panel's enter came from the earlier SetFocus.
    book->SetActivePageIndex(1);
    EXPECT_EQ(log, (std::vector<std::string>{"panel:enter", "panel:exit"}));
    EXPECT_FALSE(ed->Focused());
}

// One key stroke: the starting text and caret, the virtual key and the character sent, and the
// text and caret expected after it.
struct Stroke {
    const char* name;
    std::string before;
    int caret;
    Word key;
    char ch;
    std::string after;
    int caretAfter;
};

void PrintTo(const Stroke& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

// Builds on the Controls fixture, so each case gets its own form.
class EditKeys : public Controls, public ::testing::WithParamInterface<Stroke> {};

TEST_P(EditKeys, ActAtTheCaret)
{
    const Stroke& s = GetParam();
    auto* ed = Make<TEdit>(form, form, "ed");
    ed->SetText(s.before);
    ed->SetSelStart(s.caret);
    ed->UserKey(s.key, s.ch);
    EXPECT_EQ(ed->Text(), s.after);
    EXPECT_EQ(ed->SelStart(), s.caretAfter);
}

// Navigation keys and Delete send character 0 and act only through the key code; Backspace at
// caret 0 has nothing before it and changes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, EditKeys,
                         ::testing::Values(Stroke{"InsertInMiddle", "13", 1, '2', '2', "123", 2},
                                           Stroke{"Append", "12", 2, 'A', 'a', "12a", 3},
                                           Stroke{"BackspaceBeforeCaret", "123", 2, VK_BACK, '\b', "13", 1},
                                           Stroke{"BackspaceAtStart", "123", 0, VK_BACK, '\b', "123", 0},
                                           Stroke{"DeleteAtCaret", "123", 0, VK_DELETE, 0, "23", 0},
                                           Stroke{"LeftMovesCaret", "123", 2, VK_LEFT, 0, "123", 1},
                                           Stroke{"EndMovesCaret", "123", 0, VK_END, 0, "123", 3}),
                         ::testing::PrintToStringParamName());

TEST_F(Controls, KeyEventsRunInOrderAndKeyPressMayChangeTheCharacter)
{
    auto* ed = Make<TEdit>(form, form, "ed");
    ed->OnKeyDown = [&](TObject*, Word& k, TShiftState) { log.push_back("down " + std::to_string(k)); };
    ed->OnKeyPress = [&](TObject*, char& c) {
        log.push_back(std::string("press ") + c);
        // KeyPress may rewrite the character: 'x' becomes 'y', which is what gets inserted, and 0
        // swallows '-', so no change is logged for it, while key down and key up still run for
        // both strokes.
        if (c == 'x') c = 'y';
        if (c == '-') c = 0;
    };
    ed->OnChange = [&](TObject*) { log.push_back("change " + ed->Text()); };
    ed->OnKeyUp = [&](TObject*, Word& k, TShiftState) { log.push_back("up " + std::to_string(k)); };
    ed->UserType("x-");
    EXPECT_EQ(ed->Text(), "y");
    EXPECT_EQ(log, (std::vector<std::string>{"down 88", "press x", "change y", "up 88", "down 189", "press -",
                                             "up 189"}));
}

TEST_F(Controls, AnErrorInTheChangeATypedCharacterRunsStillLetsTheKeyUpCome)
{
    auto* ed = Make<TEdit>(form, form, "ed");
    // The error thrown from OnChange is caught and shown in a box the script answers; the stroke
    // must still finish with OnKeyUp.
    ed->OnChange = [](TObject*) { throw EConvertError("'5x' is not a valid integer value"); };
    bool keyUp = false;
    ed->OnKeyUp = [&](TObject*, Word&, TShiftState) { keyUp = true; };
    interaction->AnswerBox(IDOK, "'5x' is not a valid integer value");
    ed->UserKey('X', 'x');
    EXPECT_TRUE(keyUp);
}

TEST_F(Controls, EnterPressesTheDefaultButtonAndEscapeTheCancelButton)
{
    auto* ed = Make<TEdit>(form, form, "ed");
    auto* ok = Make<TButton>(form, form, "ok");
    auto* cancel = Make<TButton>(form, form, "cancel");
    // Enter goes to the form's Default button and Escape to its Cancel button; once ok is disabled
    // the third stroke clicks nothing, so the modal result stays the cancel button's.
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    Watch(ok);
    Watch(cancel);
    form->Show();
    ed->UserKey(VK_RETURN, '\r');
    ed->UserKey(VK_ESCAPE, 27);
    ok->SetEnabled(false);
    ed->UserKey(VK_RETURN, '\r');
    EXPECT_EQ(log, (std::vector<std::string>{"ok:click", "cancel:click"}));
    EXPECT_EQ(form->ModalResult(), mrCancel);
}

TEST_F(Controls, AlignsTopBottomLeftRightThenClientAndResizesAfterwards)
{
    form->SetBounds(0, 0, 308, 227);  // client 300 x 200
    auto* top = Make<TPanel>(form, form, "top");
    auto* bottom = Make<TPanel>(form, form, "bottom");
    auto* left = Make<TPanel>(form, form, "left");
    auto* right = Make<TPanel>(form, form, "right");
    auto* client = Make<TPanel>(form, form, "client");
    top->SetHeight(20);
    bottom->SetHeight(30);
    left->SetWidth(40);
    right->SetWidth(50);
    // The aligns are set in reverse order, yet placement still runs top and bottom across the full
    // width, then left and right in the 200 - 20 - 30 = 150 left between them, and client takes
    // 300 - 40 - 50 = 210.
    client->SetAlign(alClient);
    right->SetAlign(alRight);
    left->SetAlign(alLeft);
    bottom->SetAlign(alBottom);
    top->SetAlign(alTop);
    struct Expect {
        TControl* c;
        int l, t, w, h;
    };
    for (const Expect& e : {Expect{top, 0, 0, 300, 20}, Expect{bottom, 0, 170, 300, 30}, Expect{left, 0, 20, 40, 150},
                            Expect{right, 250, 20, 50, 150}, Expect{client, 40, 20, 210, 150}}) {
        EXPECT_EQ(e.c->Left(), e.l) << e.c->Name();
        EXPECT_EQ(e.c->Top(), e.t) << e.c->Name();
        EXPECT_EQ(e.c->Width(), e.w) << e.c->Name();
        EXPECT_EQ(e.c->Height(), e.h) << e.c->Name();
    }
    int clientWidthSeen = 0;
    form->OnResize = [&](TObject*) { clientWidthSeen = client->Width(); };
    // The width grows by 100, so the client panel goes from 210 to 310.
    form->SetWidth(408);
    EXPECT_EQ(clientWidthSeen, 310) << "OnResize runs after the realignment";
}

TEST_F(Controls, AnExceptionInAHandlerReachesTheStandardErrorBoxAndLifeGoesOn)
{
    // The title becomes the caption of the standard error box.
    Application->SetTitle("Quib 1.4");
    auto* box = Make<TCheckBox>(form, form, "box");
    box->OnClick = [](TObject*) { throw EConvertError("'12a' is not a valid integer value"); };
    interaction->AnswerBox(IDOK, "'12a' is not a valid integer value");
    // The check state has changed before OnClick throws, so the box stays checked after the error
    // box.
    box->UserClick();
    ASSERT_EQ(interaction->Boxes().size(), 1u);
    EXPECT_EQ(interaction->Boxes()[0].caption, "Quib 1.4");
    // MB_ICONMASK keeps only the icon bits, so button flags do not affect the check.
    EXPECT_EQ(interaction->Boxes()[0].flags & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_TRUE(box->Checked());
}

TEST_F(Controls, ClosingAModalFormEndsItAsCancelAndAButtonGivesItsResult)
{
    auto* ok = Make<TButton>(form, form, "ok");
    ok->SetModalResult(mrOk);
    // Queued in order, one per ShowModal: the first closes the form, the second clicks ok, whose
    // ModalResult ends the modal run.
    interaction->WorkModal([](TForm& f) { f.Close(); });
    interaction->WorkModal([ok](TForm&) { ok->UserClick(); });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_FALSE(form->Visible());
}

}  // namespace

namespace {

TEST(PageControl, HiddenPagesTakeTheDisplayAreaToo)
{
    TForm form(Application);
    auto* book = new TPageControl(&form);
    book->SetParent(&form);
    auto* shown = new TTabSheet(&form);
    shown->SetParent(book);
    auto* hidden = new TTabSheet(&form);
    hidden->SetParent(book);
    book->SetActivePage(shown);
    // Pages are 8 narrower and 32 lower than the 503 by 417 control, and the hidden page gets the
    // same size as the shown one.
    book->SetBounds(0, 0, 503, 417);
    EXPECT_FALSE(hidden->Visible());
    EXPECT_EQ(hidden->Width(), shown->Width());
    EXPECT_EQ(hidden->Height(), shown->Height());
    EXPECT_EQ(shown->Width(), 495);
    EXPECT_EQ(shown->Height(), 385);
}

}  // namespace
