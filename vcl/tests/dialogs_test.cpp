/*
 * Checks the file and colour dialogs against a scripted interaction that records each request a
 * dialog makes and hands back queued answers in order. Execute passes the dialog's settings to the
 * script as a request; a confirmed answer copies the chosen files, filter index or colour back
 * into the dialog, and a cancel leaves them as they were. Chosen builds a confirmed file answer
 * for queueing, and the colour tests feed custom colours as name=value strings and read them back
 * as TColor values.
 */
#include "vcl/dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/testing/scripted_interaction.h"

namespace {

// Builds a confirmed file answer; the first name in files becomes the dialog's FileName.
FileDialogAnswer Chosen(std::vector<std::string> files, int filterIndex)
{
    FileDialogAnswer answer;
    answer.accepted = true;
    answer.files = std::move(files);
    answer.filterIndex = filterIndex;
    return answer;
}

TEST(OpenDialog, AsksWithItsSettingsAndKeepsTheConfirmedFilterForTheNextUse)
{
    ScriptedInteractionScope script;
    TOpenDialog dialog(nullptr);
    dialog.SetTitle("Select a File");
    dialog.SetFilter("Archives (*.J)|*.J|All Files (*.*)|*.*");
    dialog.SetInitialDir("/prog/");
    dialog.SetFileName("old.j");
    dialog.SetOptions({ofFileMustExist});
    // Two answers are queued: the first Execute gets the confirmed one and the second the cancel.
    script->AnswerFileDialog(Chosen({"/data/new.j"}, 2));
    script->CancelFileDialog();

    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/data/new.j");
    EXPECT_EQ(dialog.FilterIndex(), 2);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/data/new.j");
    EXPECT_EQ(dialog.FilterIndex(), 2);

    const std::vector<FileDialogRequest>& asked = script->FileDialogs();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].kind, FileDialogKind::Open);
    EXPECT_EQ(asked[0].title, "Select a File");
    EXPECT_EQ(asked[0].filter, "Archives (*.J)|*.J|All Files (*.*)|*.*");
    EXPECT_EQ(asked[0].initialDir, "/prog/");
    EXPECT_EQ(asked[0].fileName, "old.j");
    // The first request carries the starting index 1; the second carries the 2 confirmed before,
    // along with the new file name.
    EXPECT_EQ(asked[0].filterIndex, 1);
    EXPECT_TRUE(asked[0].mustExist);
    EXPECT_FALSE(asked[0].multiSelect);
    EXPECT_EQ(asked[1].filterIndex, 2);
    EXPECT_EQ(asked[1].fileName, "/data/new.j");
}

TEST(SaveDialog, AddsTheDefaultExtensionToANameWithout)
{
    // The extension is added only when the last path part has no dot; the dot in the directory
    // cfg.d does not count, and an empty default adds nothing.
    const struct {
        const char* chosen;
        const char* defaultExt;
        const char* fileName;
    } cases[] = {
        {"/cfg/mine", "QFG", "/cfg/mine.QFG"},
        {"/cfg/mine.QCF", "QFG", "/cfg/mine.QCF"},
        {"/cfg.d/mine", "QFG", "/cfg.d/mine.QFG"},
        {"/cfg/mine", "", "/cfg/mine"},
    };
    for (const auto& c : cases) {
        // A scope per case, so FileDialogs().at(0) is always this case's request.
        ScriptedInteractionScope script;
        TSaveDialog dialog(nullptr);
        dialog.SetDefaultExt(c.defaultExt);
        dialog.SetOptions({ofOverwritePrompt});
        script->AcceptFile(c.chosen);
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.FileName(), c.fileName) << c.chosen;
        EXPECT_EQ(script->FileDialogs().at(0).kind, FileDialogKind::Save);
        EXPECT_TRUE(script->FileDialogs().at(0).overwritePrompt);
        EXPECT_EQ(script->FileDialogs().at(0).defaultExt, c.defaultExt);
    }
}

TEST(OpenDialog, SeveralFilesComeWithTheFirstAsFileName)
{
    ScriptedInteractionScope script;
    TOpenDialog dialog(nullptr);
    dialog.SetOptions({ofAllowMultiSelect});
    script->AnswerFileDialog(Chosen({"/a/x.j", "/a/y.j"}, 1));
    ASSERT_TRUE(dialog.Execute());
    EXPECT_TRUE(script->FileDialogs().at(0).multiSelect);
    EXPECT_EQ(dialog.FileName(), "/a/x.j");
    EXPECT_EQ(dialog.Files().Count(), 2);
    EXPECT_EQ(dialog.Files()[1], "/a/y.j");
}

const char* const kConsoleColors[] = {
    "ColorA=00000000", "ColorB=00800000", "ColorC=00008000", "ColorD=00808000",
    "ColorE=00000080", "ColorF=00800080", "ColorG=00008080", "ColorH=00C0C0C0",
    "ColorI=00808080", "ColorJ=00FF0000", "ColorK=0000FF00", "ColorL=00FFFF00",
    "ColorM=000000FF", "ColorN=00FF00FF", "ColorO=0000FFFF", "ColorP=00FFFFFF",
};

TEST(ColorDialog, GivesTheCustomColoursAsValuesAndStartsOnTheColour)
{
    ScriptedInteractionScope script;
    TColorDialog dialog(nullptr);
    dialog.SetOptions({cdFullOpen});
    // Each string pairs a name with eight hex digits; the request must hold them as TColor values
    // in list order, matching expected below.
    for (const char* text : kConsoleColors) dialog.CustomColors().Add(text);
    dialog.SetColor(clWindow);
    // A cancelled answer: the clRed in it is ignored and Color stays clWindow.
    script->AnswerColorDialog({false, clRed, {}});
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), clWindow);

    const ColorDialogRequest& asked = script->ColorDialogs().at(0);
    EXPECT_TRUE(asked.fullOpen);
    EXPECT_EQ(asked.color, clWindow);
    const std::vector<TColor> expected = {clBlack, clNavy, clGreen, clTeal, clMaroon, clPurple, clOlive, clSilver,
                                          clGray,  clBlue, clLime,  clAqua, clRed,    clFuchsia, clYellow, clWhite};
    EXPECT_EQ(asked.customColors, expected);
}

TEST(ColorDialog, AConfirmTakesTheColourAndTheEditedCustomColours)
{
    ScriptedInteractionScope script;
    TColorDialog dialog(nullptr);
    // Only ColorB is given; the other slots go out as white, so slot 0 is clWhite and slot 1 holds
    // 0x123456.
    dialog.CustomColors().Add("ColorB=00123456");
    std::vector<TColor> edited(16, clWhite);
    edited[0] = 0x00ABCDEF;
    script->AnswerColorDialog({true, clTeal, edited});
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), clTeal);
    EXPECT_EQ(script->ColorDialogs().at(0).customColors.at(1), 0x123456);
    EXPECT_EQ(script->ColorDialogs().at(0).customColors.at(0), clWhite);
    // On confirm the 16 edited colours are written back as 16 name=value strings, ColorA to
    // ColorP, each with eight hex digits.
    ASSERT_EQ(dialog.CustomColors().Count(), 16);
    EXPECT_EQ(dialog.CustomColors()[0], "ColorA=00ABCDEF");
    EXPECT_EQ(dialog.CustomColors()[15], "ColorP=00FFFFFF");
}

}  // namespace
