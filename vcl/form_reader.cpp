// Builds a form from its text: creates each component from the class registry,
// applies properties in the order the text lists them, binds events by handler
// name, resolves references, scales to the screen and runs Loaded.
#include <cmath>

#include "vcl/forms.h"
#include "vcl/streaming.h"

namespace vcl {

namespace {

// The class registry, keyed by upper-case class name. As a function-local static it is built on
// first use, so RegisterClass works even when called during static initialisation of another file.
std::map<std::string, TClassInfo>& Registry()
{
    static std::map<std::string, TClassInfo> registry;
    return registry;
}

// Form texts keyed by upper-case resource name. Only the pointer is kept, so the registered text
// must stay alive for as long as it can be looked up.
std::map<std::string, const char*>& Resources()
{
    static std::map<std::string, const char*> resources;
    return resources;
}

}  // namespace

void RegisterClass(TClassInfo info)
{
    // Property names are upper-cased so that FindProperty's upper-case lookup matches however the
    // registrant spelled them. Registering a class name again replaces its whole entry, properties
    // included.
    std::map<std::string, TPropertySetter> upper;
    for (auto& [name, setter] : info.properties) upper[UpperCase(name)] = std::move(setter);
    info.properties = std::move(upper);
    const std::string key = UpperCase(info.name);
    Registry()[key] = std::move(info);
}

const TClassInfo* FindClass(const std::string& name)
{
    RegisterStandardClasses();
    auto it = Registry().find(UpperCase(name));
    return it == Registry().end() ? nullptr : &it->second;
}

const TPropertySetter* FindProperty(const std::string& className, const std::string& property)
{
    const std::string key = UpperCase(property);
    // Walks from the named class up through its parent names. It stops at a class with an empty
    // parent or at a parent that is not registered. The nearest class that declares the property
    // wins, so a subclass setter hides an ancestor's setter of the same name.
    for (const TClassInfo* info = FindClass(className); info; info = info->parent.empty() ? nullptr : FindClass(info->parent)) {
        auto it = info->properties.find(key);
        if (it != info->properties.end()) return &it->second;
    }
    return nullptr;
}

void RegisterFormResource(const std::string& name, const char* text)
{
    // A second registration under the same name, in any letter case, replaces the earlier text.
    Resources()[UpperCase(name)] = text;
}

const char* FindFormResource(const std::string& name)
{
    auto it = Resources().find(UpperCase(name));
    return it == Resources().end() ? nullptr : it->second;
}

bool ValueToBool(const TValue& v)
{
    // Only the identifiers True and False are accepted, in any letter case; integers such as 1 or
    // 0 are rejected.
    if (v.IsIdent("True")) return true;
    if (v.IsIdent("False")) return false;
    throw EReadError("Invalid property value " + v.Describe());
}

int ValueToInt(const TValue& v)
{
    if (v.kind != TValue::Integer) throw EReadError("Invalid property value " + v.Describe());
    return static_cast<int>(v.integer);
}

double ValueToFloat(const TValue& v)
{
    // An integer is accepted where a float is wanted, so a value written as 2 reads as 2.0.
    if (v.kind == TValue::Float) return v.number;
    if (v.kind == TValue::Integer) return static_cast<double>(v.integer);
    throw EReadError("Invalid property value " + v.Describe());
}

const std::string& ValueToString(const TValue& v)
{
    // Identifiers pass as strings too, so an unquoted word reads as its own text.
    if (v.kind != TValue::String && v.kind != TValue::Ident)
        throw EReadError("Invalid property value " + v.Describe());
    return v.text;
}

namespace {

const std::pair<const char*, TColor> kColorNames[] = {
    {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
    {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
    {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
    {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
    {"clWindowText", clWindowText}, {"clWindow", clWindow}, {"clBtnFace", clBtnFace},
    {"clBtnText", clBtnText}, {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText},
};

const std::pair<const char*, int> kCursorNames[] = {
    {"crDefault", crDefault}, {"crArrow", crArrow}, {"crIBeam", crIBeam},
    {"crHourGlass", crHourGlass}, {"crHSplit", crHSplit}, {"crVSplit", crVSplit},
    {"crHandPoint", crHandPoint},
};

}  // namespace

TColor ValueToColor(const TValue& v)
{
    // An integer is taken as the color value itself. An identifier is matched against the table in
    // any letter case. Anything else, including an unknown name, throws EReadError.
    if (v.kind == TValue::Integer) return static_cast<TColor>(v.integer);
    for (const auto& [name, color] : kColorNames)
        if (v.IsIdent(name)) return color;
    throw EReadError("Invalid property value " + v.Describe());
}

int ValueToCursor(const TValue& v)
{
    if (v.kind == TValue::Integer) return static_cast<int>(v.integer);
    for (const auto& [name, cursor] : kCursorNames)
        if (v.IsIdent(name)) return cursor;
    throw EReadError("Invalid property value " + v.Describe());
}

std::vector<std::string> ValueToStrings(const TValue& v)
{
    // Every item must be a string or an identifier; the first item that is neither aborts the
    // whole list with EReadError.
    if (v.kind != TValue::List) throw EReadError("Invalid property value " + v.Describe());
    std::vector<std::string> out;
    for (const TValue& item : v.list) out.push_back(ValueToString(item));
    return out;
}

int MulDiv(int value, int numerator, int denominator)
{
    // The product is divided in double precision and rounded to the nearest integer, with halves
    // going away from zero. For example, MulDiv(10, 120, 96) is 12.5 and becomes 13, and
    // MulDiv(-13, 120, 96) is -16.25 and becomes -16.
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

void BindEvent(const TComponent& c, const TValue& v, TReader& r, const std::function<bool(const void*)>& assign)
{
    // The value names a method in the root form's handler table. Error throws, so assign is
    // reached only with a handler that was found; assign reports whether the handler's type fits
    // the event.
    const std::string& name = ValueToString(v);
    const std::any* handler = r.Root().FindHandler(name);
    if (!handler) r.Error("Handler '" + name + "' of " + c.Name() + " is not a method of the form");
    if (!assign(handler)) r.Error("Handler '" + name + "' of " + c.Name() + " does not fit the event");
}

namespace {

void ScaleControls(TForm& form, int screenPpi)
{
    // Each bound and non-parent font height is multiplied by screenPpi/formPpi. For example, from
    // 96 to 120 a Left of 10 becomes 13 and a Width of 75 becomes 94. Only TControl components
    // owned by the form are scaled.
    const int formPpi = form.PixelsPerInch();
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* c = dynamic_cast<TControl*>(form.Components(i));
        if (!c) continue;
        c->SetBounds(MulDiv(c->Left(), screenPpi, formPpi), MulDiv(c->Top(), screenPpi, formPpi),
                     MulDiv(c->Width(), screenPpi, formPpi), MulDiv(c->Height(), screenPpi, formPpi));
        // A control that follows its parent's font is skipped here, because its parent's font
        // height is the one that gets scaled.
        if (!c->ParentFont()) c->Font().SetHeight(MulDiv(c->Font().Height(), screenPpi, formPpi));
    }
    // Both client sizes are read before either is set, so each one is scaled from the size the
    // form had before scaling.
    const int cw = MulDiv(form.ClientWidth(), screenPpi, formPpi);
    const int ch = MulDiv(form.ClientHeight(), screenPpi, formPpi);
    form.SetClientWidth(cw);
    form.SetClientHeight(ch);
    form.Font().SetHeight(MulDiv(form.Font().Height(), screenPpi, formPpi));
    // Recording the screen's value makes the form's PixelsPerInch equal to the screen's again.
    form.SetPixelsPerInch(screenPpi);
}

// Aligns every container once, top down, while the components still count as
// loading, so that no resize event runs before the form is complete.
void AlignTree(TWinControl& w)
{
    w.SetState(csLoading, false);
    w.Realign();
    w.SetState(csLoading, true);
    for (int i = 0; i < w.ControlCount(); ++i)
        if (auto* child = dynamic_cast<TWinControl*>(w.Controls(i))) AlignTree(*child);
}

}  // namespace

void ReadForm(TForm& form, const std::string& text)
{
    // The whole text is parsed before any component is made, so a syntax error throws without
    // creating anything. The root's class name must match the form's class name in any letter
    // case.
    const TObjectNode root = ParseFormText(text);
    if (!SameText(root.className, form.ClassName()))
        throw EReadError("Form text is for class " + root.className + ", not " + form.ClassName());
    TReader reader(form);
    reader.ReadRoot(root);
    // Fixups run only after every component exists, so a reference to a component declared later
    // in the text can still resolve.
    reader.ResolveFixups();
    form.CheckFieldsAssigned();
    // The stored client size is applied only now, once the menu property has been read, because
    // ClientHeight subtracts the menu bar.
    form.ApplyStoredClientSize();
    if (form.PixelsPerInch() != Screen->PixelsPerInch()) ScaleControls(form, Screen->PixelsPerInch());
    AlignTree(form);
    // Loaded runs in read order: first the form, then each component in the order it appears in
    // the text, so a parent comes before its children.
    for (TComponent* c : reader.ReadComponents()) c->Loaded();
}

}  // namespace vcl

TReader::TReader(TForm& root) : root_(root) {}

void TReader::Error(const std::string& message) const
{
    const int line = current_ ? current_->line : 0;
    const std::string where = current_ ? current_->name : root_.Name();
    throw EReadError("Error reading " + where + " (line " + std::to_string(line) + "): " + message);
}

TComponent* TReader::FindNamedComponent(const std::string& name) const
{
    // The form's own name also resolves, to the form itself; any other name is looked up among the
    // components the form owns.
    if (SameText(name, root_.Name())) return &root_;
    return root_.FindComponent(name);
}

void TReader::ReadRoot(const TObjectNode& node)
{
    current_ = &node;
    root_.SetName(node.name);
    // Setting csLoading before the properties are read lets setters such as SetStoredClientWidth
    // and SetActiveControl only record their values.
    root_.SetState(csLoading, true);
    read_.push_back(&root_);
    root_.ReadState(*this);
}

void TReader::ReadCurrentState(TComponent& component)
{
    // The node is kept locally because ReadChild moves current_ to the child. Restoring current_
    // after each child keeps later errors pointing at this node. All properties are applied, in
    // text order, before any child is read.
    const TObjectNode* node = current_;
    for (const auto& [name, value] : node->properties) ReadProperty(component, name, value);
    for (const TObjectNode& child : node->children) {
        ReadChild(child, component);
        current_ = node;
    }
}

void TReader::ReadProperty(TComponent& c, const std::string& name, const TValue& value)
{
    // A form class of a program is not registered itself: it reads as a form.
    const bool registered = vcl::FindClass(c.ClassName()) != nullptr;
    // For example, an unregistered form class uses TForm's properties. An unregistered class that
    // is not a form keeps its own name, and its property lookup then fails.
    const std::string className = registered || !dynamic_cast<TForm*>(&c) ? c.ClassName() : "TForm";
    const TPropertySetter* setter = vcl::FindProperty(className, name);
    if (!setter) Error("Property " + name + " does not exist");
    try {
        (*setter)(c, value, *this);
    } catch (const EReadError&) {
        throw;
    } catch (const Exception& e) {
        Error(name + ": " + e.Message());
    }
}

void TReader::ReadChild(const TObjectNode& node, TComponent& parent)
{
    // current_ is set first, so the class and duplicate-name errors report this node and its line.
    current_ = &node;
    const TClassInfo* info = vcl::FindClass(node.className);
    if (!info || !info->create) Error("Class " + node.className + " not found");
    if (root_.FindComponent(node.name)) Error("A component named " + node.name + " already exists");
    // Every component is owned by the form, whatever its nesting in the text; the nesting only
    // sets the parent component.
    TComponent* c = info->create(&root_);
    // The loading state and the name are set before anything else. AssignField matches the form's
    // fields by Name, and the property setters already see csLoading.
    c->SetState(csLoading, true);
    c->SetName(node.name);
    // The component is recorded before its children are read, which keeps read_ in
    // parent-before-child order.
    read_.push_back(c);
    c->SetParentComponent(&parent);
    root_.AssignField(c);
    c->ReadState(*this);
}

void TReader::ResolveFixups()
{
    // Clearing current_ makes errors raised by fixups report the form's name. The list is cleared
    // afterwards, so a second call runs nothing.
    current_ = nullptr;
    for (auto& fixup : fixups_) fixup();
    fixups_.clear();
}
