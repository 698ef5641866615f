#pragma once
// The form designer's side of a component library: palette pages listing the
// classes registered on them, component editors registered per class, and the
// designer that an editor tells when it changed the form being designed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/classes.h"

class TDesigner {
public:
    virtual ~TDesigner() = default;
    // The designed form changed; the designer marks it as needing to be saved.
    virtual void Modified() = 0;
};

// What the designer runs for a component of the class it is registered for.
class TComponentEditor : public TObject {
public:
    TComponentEditor(TComponent* component, TDesigner* designer);
    // A double click on the component in the designer.
    virtual void Edit() = 0;
    TComponent* Component() const { return component_; }
    TDesigner* Designer() const { return designer_; }

private:
    TComponent* component_;
    TDesigner* designer_;
};

using TComponentEditorFactory =
    std::function<std::unique_ptr<TComponentEditor>(TComponent* component, TDesigner* designer)>;

namespace vcl {

// Puts the classes on the palette page, after those already there; a class that is
// already on the page keeps its place.
void RegisterComponents(const std::string& page, const std::vector<std::string>& classNames);
// The classes on a page in palette order; empty for a page nobody registered.
std::vector<std::string> PaletteClasses(const std::string& page);

// The editor the designer creates for components of that class; a later
// registration for the same class replaces an earlier one.
void RegisterComponentEditor(const std::string& componentClass, TComponentEditorFactory create);

template <class Editor>
void RegisterComponentEditor(const std::string& componentClass)
{
    RegisterComponentEditor(componentClass, [](TComponent* component, TDesigner* designer) {
        return std::unique_ptr<TComponentEditor>(std::make_unique<Editor>(component, designer));
    });
}

// The editor registered for the component's class, or nullptr when there is none.
std::unique_ptr<TComponentEditor> GetComponentEditor(TComponent* component, TDesigner* designer);

}  // namespace vcl
