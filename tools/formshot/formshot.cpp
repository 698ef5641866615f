// Shows a form text as a person would see it and saves a picture of the window:
//
//     formshot FORM.dfm PICTURE.png [PAGE]
//
// PAGE names a tab sheet to bring to the front first.
// The form is read into a generic form of the text's class; its event bindings
// are left out, since only its look matters here.
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

#include "controls/register_controls.h"
#include "platform/regular_file.h"
#include "vcl/forms.h"
#include "vcl/pages.h"
#include "vcl/qt/install.h"
#include "vcl/streaming.h"

namespace {

class TShotForm : public TForm {
public:
    explicit TShotForm(std::string className) : TForm(nullptr), className_(std::move(className)) {}
    std::string ClassName() const override { return className_; }

private:
    std::string className_;
};

std::string ReadText(const char* path)
{
    std::optional<std::string> text = platform::ReadRegularFile(path);
    if (!text) throw Exception(std::string("Cannot open ") + path);
    return std::move(*text);
}

std::string WithoutEvents(const std::string& text)
{
    static const std::regex event(R"(^\s*On[A-Z]\w*\s*=\s*\w+\s*$)");
    std::istringstream in(text);
    std::string kept;
    for (std::string line; std::getline(in, line);)
        if (!std::regex_match(line, event)) kept += line + "\n";
    return kept;
}

void ShowPage(const TForm& form, const std::string& name)
{
    auto* sheet = dynamic_cast<TTabSheet*>(form.FindComponent(name));
    if (!sheet || !sheet->PageControl()) throw Exception("No tab sheet " + name);
    sheet->PageControl()->SetActivePage(sheet);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: formshot FORM.dfm PICTURE.png [PAGE]\n");
        return 2;
    }
    vclqt::Install(app);
    RegisterControlClasses();
    try {
        const std::string text = WithoutEvents(ReadText(argv[1]));
        TShotForm form(ParseFormText(text).className);
        vcl::ReadForm(form, text);
        if (argc == 4) ShowPage(form, argv[3]);
        form.Show();
        QCoreApplication::processEvents();
        if (!vclqt::WidgetOf(form)->grab().save(argv[2], "PNG")) throw Exception(std::string("Cannot write ") + argv[2]);
    } catch (const Exception& e) {
        std::fprintf(stderr, "formshot: %s\n", e.Message().c_str());
        return 1;
    }
    return 0;
}
