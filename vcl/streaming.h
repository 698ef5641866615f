#pragma once
// The form text: its values, its parser, the class registry that turns class and
// property names into components and calls, and the reader that builds a form.
#include <any>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "vcl/classes.h"
#include "vcl/graphics.h"
#include "vcl/string_list.h"

class TForm;

struct TValue;
using TPropertyList = std::vector<std::pair<std::string, TValue>>;

// One property value as the form text writes it.
struct TValue {
    enum Kind { Integer, Float, String, Ident, Set, List, Collection, Binary };
    Kind kind = Integer;
    long long integer = 0;
    double number = 0;
    std::string text;                       // String, Ident, Binary (hex digits)
    std::vector<std::string> names;         // Set
    std::vector<TValue> list;               // List
    std::vector<TPropertyList> items;       // Collection

    bool IsIdent(const char* name) const;
    std::string Describe() const;
};

struct TObjectNode {
    std::string name;
    std::string className;
    int line = 0;
    TPropertyList properties;
    std::vector<TObjectNode> children;
};

// EReadError naming the line on bad syntax.
TObjectNode ParseFormText(const std::string& text);

class TReader;
using TPropertySetter = std::function<void(TComponent&, const TValue&, TReader&)>;

struct TClassInfo {
    std::string name;
    std::string parent;
    std::function<TComponent*(TComponent* owner)> create;  // empty for abstract classes
    std::map<std::string, TPropertySetter> properties;     // keys in upper case
};

namespace vcl {

void RegisterClass(TClassInfo info);
const TClassInfo* FindClass(const std::string& name);
// The setter of a property, looked up through the class and its ancestors.
const TPropertySetter* FindProperty(const std::string& className, const std::string& property);
// The standard controls are registered on first use of the registry.
void RegisterStandardClasses();

void RegisterFormResource(const std::string& name, const char* text);
const char* FindFormResource(const std::string& name);

// Builds a form from its text (see TForm::LoadFromResource).
void ReadForm(TForm& form, const std::string& text);

// Conversions of values that many properties share.
bool ValueToBool(const TValue& v);
int ValueToInt(const TValue& v);
double ValueToFloat(const TValue& v);
const std::string& ValueToString(const TValue& v);
TColor ValueToColor(const TValue& v);
int ValueToCursor(const TValue& v);
std::vector<std::string> ValueToStrings(const TValue& v);
// Scales a length stored at one resolution to another, rounding like the platform.
int MulDiv(int value, int numerator, int denominator);

}  // namespace vcl

class TReader {
public:
    explicit TReader(TForm& root);
    TForm& Root() const { return root_; }
    // Applies the current object's properties and reads its children.
    void ReadCurrentState(TComponent& component);
    // Runs after the whole form is read, so that forward names resolve.
    void AddFixup(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
    TComponent* FindNamedComponent(const std::string& name) const;
    [[noreturn]] void Error(const std::string& message) const;

    // Internal to the form reader.
    void ReadRoot(const TObjectNode& node);
    void ResolveFixups();
    const std::vector<TComponent*>& ReadComponents() const { return read_; }

private:
    void ReadProperty(TComponent& c, const std::string& name, const TValue& value);
    void ReadChild(const TObjectNode& node, TComponent& parent);

    TForm& root_;
    const TObjectNode* current_ = nullptr;
    std::vector<std::function<void()>> fixups_;
    std::vector<TComponent*> read_;
};

// ---- property setters for class registrations ----
namespace vcl {

template <class T>
TPropertySetter Setter(std::function<void(T&, const TValue&, TReader&)> f)
{
    return [f](TComponent& c, const TValue& v, TReader& r) {
        T* t = dynamic_cast<T*>(&c);
        if (!t) r.Error("Property does not belong to class " + c.ClassName());
        f(*t, v, r);
    };
}

template <class T, class V>
TPropertySetter IntProp(void (T::*set)(V))
{
    return Setter<T>([set](T& t, const TValue& v, TReader&) { (t.*set)(static_cast<V>(ValueToInt(v))); });
}

template <class T>
TPropertySetter BoolProp(void (T::*set)(bool))
{
    return Setter<T>([set](T& t, const TValue& v, TReader&) { (t.*set)(ValueToBool(v)); });
}

template <class T>
TPropertySetter FloatProp(void (T::*set)(double))
{
    return Setter<T>([set](T& t, const TValue& v, TReader&) { (t.*set)(ValueToFloat(v)); });
}

template <class T>
TPropertySetter StrProp(void (T::*set)(const std::string&))
{
    return Setter<T>([set](T& t, const TValue& v, TReader&) { (t.*set)(ValueToString(v)); });
}

template <class T>
TPropertySetter ColorProp(void (T::*set)(TColor))
{
    return Setter<T>([set](T& t, const TValue& v, TReader&) { (t.*set)(ValueToColor(v)); });
}

template <class E>
using TEnumNames = std::vector<std::pair<std::string, E>>;

template <class E>
E ValueToEnum(const TValue& v, const TEnumNames<E>& names, TReader& r)
{
    for (const auto& [name, value] : names)
        if (v.kind == TValue::Ident && SameText(v.text, name)) return value;
    r.Error("Invalid property value " + v.Describe());
}

template <class T, class E>
TPropertySetter EnumProp(void (T::*set)(E), TEnumNames<E> names)
{
    return Setter<T>([set, names](T& t, const TValue& v, TReader& r) {
        (t.*set)(ValueToEnum(v, names, r));
    });
}

template <class T, class E>
TPropertySetter SetProp(void (T::*set)(const std::set<E>&), TEnumNames<E> names)
{
    return Setter<T>([set, names](T& t, const TValue& v, TReader& r) {
        if (v.kind != TValue::Set) r.Error("Invalid property value " + v.Describe());
        std::set<E> result;
        for (const std::string& n : v.names) {
            TValue one;
            one.kind = TValue::Ident;
            one.text = n;
            result.insert(ValueToEnum(one, names, r));
        }
        (t.*set)(result);
    });
}

template <class T>
TPropertySetter StringsProp(TStringList& (T::*get)())
{
    return Setter<T>([get](T& t, const TValue& v, TReader&) {
        TStringList& list = (t.*get)();
        list.Clear();
        for (const std::string& s : ValueToStrings(v)) list.Add(s);
    });
}

// A reference to another component of the form, resolved once all are read.
template <class T, class C>
TPropertySetter RefProp(void (T::*set)(C*))
{
    return Setter<T>([set](T& t, const TValue& v, TReader& r) {
        const std::string name = ValueToString(v);
        T* target = &t;
        r.AddFixup([target, set, name, &r] {
            TComponent* found = r.FindNamedComponent(name);
            C* typed = dynamic_cast<C*>(found);
            if (!typed) r.Error("Component '" + name + "' not found or of the wrong class");
            (target->*set)(typed);
        });
    });
}

void BindEvent(const TComponent& c, const TValue& v, TReader& r, const std::function<bool(const void*)>& assign);

// An event bound by handler name to a published method of the form.
template <class T, class E>
TPropertySetter EventProp(E T::*field)
{
    return Setter<T>([field](T& t, const TValue& v, TReader& r) {
        BindEvent(t, v, r, [&t, field](const void* handler) {
            const E* typed = std::any_cast<E>(static_cast<const std::any*>(handler));
            if (!typed) return false;
            t.*field = *typed;
            return true;
        });
    });
}

}  // namespace vcl
