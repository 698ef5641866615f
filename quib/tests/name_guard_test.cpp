/*
 * Checks that the guard on the form's name, mask and size edits takes back a refused minus, blank
 * or quote and shows one stop box, while leaving accepted text alone. One parameterised test walks
 * every guarded edit by component name. A second walks a table of placed text, caret, typing and
 * key releases on the exclude mask edit. Standalone tests cover repeated key releases and the
 * volume size edit, whose Value must come from the text the guard left. Each test queues the
 * expected box answer with Script->AnswerBox before the input that should raise it, then reads
 * what was shown from Script->Boxes.
 */
#include <ostream>
#include <string>

#include "controls/ledit.h"
#include "quib/tests/quib_fixture.h"
#include "vcl/testing/case_names.h"

namespace {

// Text of the guard's box. It is queued as the answer before each refusing input and compared with
// the box that was shown.
const std::string Refusal = "'-' is not valid.";

// One guarded control: the component name looked up on the form, and the caption its refusal box
// must carry. Captions repeat, e.g. edFile, edComment and edCommentFile all expect "Comment
// Filename Error".
struct GuardedEdit {
    const char* edit;
    const char* caption;
};

// Names each instance after the edit's component name, which PrintToStringParamName then uses as
// the test's suffix.
void PrintTo(const GuardedEdit& c, std::ostream* os) { testing_support::PrintName(c.edit, os); }

const GuardedEdit GuardedEdits[] = {
    {"edContentMask", "Mask Error"},
    {"edContentList", "List Error"},
    {"edArchive", "Archive Name Error"},
    {"edOutput", "Output Path Error"},
    {"edWork", "Working Directory Error"},
    {"edList", "List Filename Error"},
    {"edFile", "Comment Filename Error"},
    {"edComment", "Comment Filename Error"},
    {"edCommentFile", "Comment Filename Error"},
    {"edPassword", "Password Error"},
    {"edNewPassword", "Password Error"},
    {"edExcludeList", "Exclude Filename Error"},
    {"edExcludeMask", "Exclude Mask Error"},
    {"loVolumeSize", "Volume Size Error"},
};

class GuardedEditTest : public QuibForm, public ::testing::WithParamInterface<GuardedEdit> {};

TEST_P(GuardedEditTest, AMinusTypedFirstIsTakenBackUnderTheFieldsCaption)
{
    // Looked up by name and cast, so a table entry that is missing or is not a TEdit fails the
    // assert below instead of crashing.
    auto* edit = dynamic_cast<TEdit*>(Form().FindComponent(GetParam().edit));
    ASSERT_NE(edit, nullptr);
    // Enabled and cleared so the minus lands at position 0, the case of a minus typed first.
    edit->SetEnabled(true);
    edit->Clear();
    Script->AnswerBox(IDOK, Refusal);
    edit->UserType("-");
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(edit->SelStart(), 0);
    ASSERT_EQ(Script->Boxes().size(), 1u);
    EXPECT_EQ(Script->Boxes()[0].text, Refusal);
    EXPECT_EQ(Script->Boxes()[0].caption, GetParam().caption);
    EXPECT_EQ(Script->Boxes()[0].flags, MB_OK | MB_ICONSTOP);
}

INSTANTIATE_TEST_SUITE_P(Edits, GuardedEditTest, ::testing::ValuesIn(GuardedEdits),
                         ::testing::PrintToStringParamName());

// Caret value meaning "after the placed text"; the test turns it into text.size(), e.g. 6 for
// "*.TXT ".
constexpr int AtEnd = -1;

// One sequence on the exclude mask edit. Worked row: "RefusedTextAndAnArrowKey" places "-abc" with
// the caret at 2, and VK_RIGHT moves it to 3. The guard drops 'b' before the caret, leaving "-ac"
// with the caret back at 2.
struct GuardCase {
    const char* name;
    std::string text;  // placed by code, which the guard does not check
    int caret;
    std::string typed;
    Word key;  // released after typing (0: none)
    std::string textAfter;
    int caretAfter;
    bool refused;
};

void PrintTo(const GuardCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

const GuardCase GuardCases[] = {
    {"MinusFirst", "", 0, "-", 0, "", 0, true},
    {"MinusAfterABlank", "*.TXT ", AtEnd, "-", 0, "*.TXT ", 6, true},
    {"MinusInsideAWord", "MY", AtEnd, "-FILE.LST", 0, "MY-FILE.LST", 11, false},
    {"MinusAfterAQuote", "\"", AtEnd, "-", 0, "\"", 1, true},
    {"MinusBeforeAWord", "abc", 0, "-", 0, "abc", 0, true},
    {"BlankTypedInFrontOfAMinus", "a-b", 1, " ", 0, "a-b", 1, true},
    {"QuoteTypedInFrontOfAMinus", "a-b", 1, "\"", 0, "a-b", 1, true},
    {"RefusedTextWithTheCaretAtTheStart", "-abc", 0, "", VK_SHIFT, "-abc", 0, true},
    {"RefusedTextAndAnArrowKey", "-abc", 2, "", VK_RIGHT, "-ac", 2, true},
    {"RefusedTextAndEnd", "x \"-y", 0, "", VK_END, "x \"-", 4, true},
};

class GuardCaseTest : public QuibForm, public ::testing::WithParamInterface<GuardCase> {
protected:
    TEdit& Edit() { return *Form().edExcludeMask; }
};

TEST_P(GuardCaseTest, TheCharacterBeforeTheCaretGoesAndTheCaretStepsBack)
{
    const GuardCase& c = GetParam();
    Edit().SetEnabled(true);
    Edit().SetText(c.text);
    Edit().SetSelStart(c.caret == AtEnd ? static_cast<int>(c.text.size()) : c.caret);
    // The box answer is queued only for refused rows; the last check expects exactly one box for
    // those and none otherwise.
    if (c.refused) Script->AnswerBox(IDOK, Refusal);
    // Typing and the key release are each skipped when empty or 0, so a row can test a key alone
    // on text placed by code.
    if (!c.typed.empty()) Edit().UserType(c.typed);
    if (c.key) Edit().UserKey(c.key);
    EXPECT_EQ(Edit().Text(), c.textAfter);
    EXPECT_EQ(Edit().SelStart(), c.caretAfter);
    EXPECT_EQ(Edit().SelLength(), 0);
    EXPECT_EQ(Script->Boxes().size(), c.refused ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, GuardCaseTest, ::testing::ValuesIn(GuardCases),
                         ::testing::PrintToStringParamName());

using NameGuardTest = QuibForm;

// With "--" and the caret at 2, the first Shift release drops the second minus. "-" is still
// refused, so the next release empties the text. The third release finds "" accepted and shows
// nothing, giving two boxes in all.
TEST_F(NameGuardTest, EveryKeyReleaseTakesOneMoreCharacterUntilTheTextIsAccepted)
{
    TEdit& edit = *Form().edOutput;
    edit.SetEnabled(true);
    edit.SetText("--");
    edit.SetSelStart(2);
    Script->AnswerBox(IDOK, Refusal);
    edit.UserKey(VK_SHIFT);
    EXPECT_EQ(edit.Text(), "-");
    Script->AnswerBox(IDOK, Refusal);
    edit.UserKey(VK_SHIFT);
    EXPECT_EQ(edit.Text(), "");
    edit.UserKey(VK_SHIFT);
    EXPECT_EQ(Script->Boxes().size(), 2u);
}

// The size edit parses its text after the guard has run, so a minus sign typed in
// front of a size never becomes a negative Value.
TEST_F(NameGuardTest, TheVolumeSizeIsParsedFromTheTextTheGuardLeft)
{
    TLEdit& size = *Form().loVolumeSize;
    size.SetEnabled(true);
    size.UserType("5");
    ASSERT_EQ(size.Value(), 5);
    size.UserKey(VK_HOME);
    Script->AnswerBox(IDOK, Refusal);
    size.UserType("-");
    EXPECT_EQ(size.Text(), "5");
    EXPECT_EQ(size.Value(), 5);
    // The refusal must leave the edit's font colour at clNavy.
    EXPECT_EQ(size.Font().Color(), clNavy);
    EXPECT_EQ(Script->Boxes().size(), 1u);
}

// Value is not reset by Clear or by a refused minus; it keeps 12 from the earlier typing while the
// text is empty.
TEST_F(NameGuardTest, AMinusInAnEmptySizeLeavesTheValueAndShowsOnlyTheRefusal)
{
    TLEdit& size = *Form().loVolumeSize;
    size.SetEnabled(true);
    size.UserType("12");
    size.Clear();
    Script->AnswerBox(IDOK, Refusal);
    size.UserType("-");
    EXPECT_EQ(size.Text(), "");
    EXPECT_EQ(size.Value(), 12);
    EXPECT_EQ(Script->Boxes().size(), 1u);
}

}  // namespace
