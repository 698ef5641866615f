#pragma once
// Pictures of real windows for review.
#include <filesystem>
#include <memory>

#include "vcl/forms.h"

namespace vclqt {

// Lets the window paint what is pending, then writes its picture as a PNG file;
// EInOutError "Cannot write <path>" when the file cannot be written.
void SaveWindowPicture(const TForm& form, const std::filesystem::path& path);

// Creates a form through the application into ref, shows it, saves its picture
// and destroys it again.
template <class T>
void SaveNewWindowPicture(T*& ref, const std::filesystem::path& path)
{
    Application->CreateForm(ref);
    const std::unique_ptr<T> form(ref);
    form->ShowForm();
    SaveWindowPicture(*form, path);
    ref = nullptr;
}

}  // namespace vclqt
