/*
 * Keeps two process-wide registries in function-local statics. One maps palette page names to
 * class names in registration order; the other maps class names to component editor factories.
 * GetComponentEditor matches the component's ClassName exactly, so a subclass gets an editor only
 * when one is registered under its own name.
 */
#include "vcl/designer.h"

#include <algorithm>
#include <map>

TComponentEditor::TComponentEditor(TComponent* component, TDesigner* designer)
    : component_(component), designer_(designer)
{
}

namespace vcl {

namespace {

std::map<std::string, std::vector<std::string>>& Palette()
{
    // Being a function-local static, it is built on first use, so registrations that run during
    // static initialisation find it ready.
    static std::map<std::string, std::vector<std::string>> palette;
    return palette;
}

std::map<std::string, TComponentEditorFactory>& Editors()
{
    static std::map<std::string, TComponentEditorFactory> editors;
    return editors;
}

}  // namespace

void RegisterComponents(const std::string& page, const std::vector<std::string>& classNames)
{
    std::vector<std::string>& classes = Palette()[page];
    for (const std::string& name : classNames)
        if (std::find(classes.begin(), classes.end(), name) == classes.end()) classes.push_back(name);
}

std::vector<std::string> PaletteClasses(const std::string& page)
{
    auto it = Palette().find(page);
    return it == Palette().end() ? std::vector<std::string>{} : it->second;
}

void RegisterComponentEditor(const std::string& componentClass, TComponentEditorFactory create)
{
    Editors()[componentClass] = std::move(create);
}

std::unique_ptr<TComponentEditor> GetComponentEditor(TComponent* component, TDesigner* designer)
{
    auto it = Editors().find(component->ClassName());
    return it == Editors().end() ? nullptr : it->second(component, designer);
}

}  // namespace vcl
