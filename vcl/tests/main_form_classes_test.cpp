// The real form resources against the class registry: every class they name is
// registered with every property they write, and the main window, with its events
// and the integer edits (another library's class) taken out, loads into a plain form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/filectrl.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/pictures.h"
#include "vcl/streaming.h"
#include "vcl/testing/scripted_interaction.h"

namespace {

// Nodes of this class are skipped by ExpectRegistered and are retyped to TEdit before loading,
// because the registry is not expected to know this class.
const char* const kForeignClass = "TLEdit";

// Paths are relative to VCL_RESOURCES. Every file is checked against the registry, but only the
// first is also loaded.
const char* const kResources[] = {
    "quib/TFormMain.dfm", "quib/TFormSearch.dfm", "common/TFormSplash.dfm", "common/TFormAbout.dfm",
    "controls/TCheckEditor.dfm",
};

// Reads the whole file as text. If the file cannot be opened, a test failure is recorded and empty
// text is returned instead of stopping the test.
std::string ResourceText(const std::string& name)
{
    const auto path = std::filesystem::path(VCL_RESOURCES) / name;
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The root node is checked as TForm, because its own class is not looked up; it also needs no
// create function, since the caller supplies the form. Property names are looked up on that same
// class, so the root's properties must belong to TForm. Children are always checked as non-root.
void ExpectRegistered(const TObjectNode& node, bool root)
{
    if (node.className == kForeignClass) return;
    const std::string className = root ? "TForm" : node.className;
    const TClassInfo* info = vcl::FindClass(className);
    // A failed ASSERT only leaves this call, so the caller still checks the sibling nodes.
    ASSERT_NE(info, nullptr) << node.className << " " << node.name;
    EXPECT_TRUE(root || info->create) << node.className;
    for (const auto& [property, value] : node.properties)
        EXPECT_NE(vcl::FindProperty(className, property), nullptr) << node.name << "." << property;
    for (const TObjectNode& child : node.children) ExpectRegistered(child, false);
}

std::string MainFormText()
{
    return ResourceText("quib/TFormMain.dfm");
}

TEST(FormResources, NameOnlyRegisteredClassesAndProperties)
{
    for (const char* name : kResources) {
        SCOPED_TRACE(name);
        ExpectRegistered(ParseFormText(ResourceText(name)), true);
    }
}

// The resource as a plain form can read it: no event bindings, and the integer
// edits as edits without their own properties.
std::string WithoutEventsAndForeignClasses(std::string text)
{
    // The first substitution renames the root class. The second removes whole event lines,
    // including the newline in front, so no blank lines are left. The third retypes the foreign
    // edits to TEdit. The last removes properties that the foreign edits write, so they load as
    // plain edits.
    text = std::regex_replace(text, std::regex(R"(object (\w+): TFormMain)"), "object $1: TForm");
    text = std::regex_replace(text, std::regex(R"(\n *On\w+ = \w+)"), "");
    text = std::regex_replace(text, std::regex(R"(: TLEdit\b)"), ": TEdit");
    return std::regex_replace(text, std::regex(R"(\n *(Value|NegativeColor|AllowNil|IsNil|UnSigned|ThousandSep|Decimals) = [^\n]*)"), "");
}

TEST(MainFormResource, LoadsWithTheValuesItWrites)
{
    ScriptedInteractionScope interaction;
    TForm form(nullptr);
    vcl::ReadForm(form, WithoutEventsAndForeignClasses(MainFormText()));

    auto* hcFile = dynamic_cast<THeaderControl*>(form.FindComponent("hcFile"));
    ASSERT_NE(hcFile, nullptr);
    EXPECT_EQ(hcFile->Sections().Count(), 7);
    EXPECT_EQ(hcFile->Sections()[6]->Text(), "Chapter");
    // The expected Left equals three section widths of 91 laid out before section 3.
    EXPECT_EQ(hcFile->Sections()[3]->Left(), 3 * 91);

    auto* stChapter = dynamic_cast<TStringGrid*>(form.FindComponent("stChapter"));
    ASSERT_NE(stChapter, nullptr);
    EXPECT_EQ(stChapter->ColCount(), 4);
    EXPECT_EQ(stChapter->ColWidths(3), 90);
    EXPECT_TRUE(stChapter->Options().count(goRowSizing));

    auto* spMemoryFlat = dynamic_cast<TUpDown*>(form.FindComponent("spMemoryFlat"));
    ASSERT_NE(spMemoryFlat, nullptr);
    EXPECT_EQ(spMemoryFlat->Position(), 4096);
    // Associate must resolve to the edit named loMemoryFlat. That edit's text then shows the
    // position 4096.
    EXPECT_EQ(spMemoryFlat->Associate(), form.FindComponent("loMemoryFlat"));
    EXPECT_EQ(spMemoryFlat->Associate()->Text(), "4096");

    auto* fileList = dynamic_cast<TFileListBox*>(form.FindComponent("FileList"));
    ASSERT_NE(fileList, nullptr);
    EXPECT_EQ(fileList->Mask(), "*");
    EXPECT_TRUE(fileList->MultiSelect());

    auto* diColour = dynamic_cast<TColorDialog*>(form.FindComponent("diColour"));
    ASSERT_NE(diColour, nullptr);
    EXPECT_TRUE(diColour->Options().count(cdFullOpen));
    EXPECT_EQ(dynamic_cast<TSaveDialog*>(form.FindComponent("diSave"))->DefaultExt(), "QFG");

    auto* paHeader = dynamic_cast<TPanel*>(form.FindComponent("paHeader"));
    ASSERT_NE(paHeader, nullptr);
    // Compares the client area height, not the height written for the panel.
    EXPECT_EQ(paHeader->ClientRect().Height(), 20);
    EXPECT_EQ(dynamic_cast<TSplitter*>(form.FindComponent("Splitter1"))->ResizeStyle(), rsUpdate);
    EXPECT_EQ(dynamic_cast<TShape*>(form.FindComponent("shExplorer"))->Brush().Color(), clOlive);
}

}  // namespace
