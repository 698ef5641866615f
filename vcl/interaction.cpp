/*
 * Gives the answers used when nothing else is installed. A message box prints its caption and text
 * to standard error and returns its default button. Each dialog comes back not accepted with the
 * request's values unchanged, and a modal form ends cancelled.
 */
#include "vcl/interaction.h"

#include <cstdio>

#include "vcl/forms.h"

namespace {

struct ButtonSet {
    int flag;
    std::vector<int> answers;
};

const ButtonSet kButtonSets[] = {
    {MB_OK, {IDOK}},
    {MB_OKCANCEL, {IDOK, IDCANCEL}},
    {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}},
    {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}},
    {MB_YESNO, {IDYES, IDNO}},
    {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}},
};

}  // namespace

std::vector<int> MessageBoxRequest::Buttons() const
{
    for (const ButtonSet& set : kButtonSets)
        if (set.flag == (flags & MB_BUTTONMASK)) return set.answers;
    return {IDOK};
}

int MessageBoxRequest::DefaultAnswer() const
{
    const std::vector<int> answers = Buttons();
    // Bits 8 to 11 hold the default button's index: MB_YESNO | MB_DEFBUTTON2 gives index 1, which
    // is IDNO.
    const std::size_t index = static_cast<std::size_t>((flags & MB_DEFMASK) >> 8);
    // An index past the buttons falls back to the first: MB_OK | MB_DEFBUTTON3 answers IDOK.
    return index < answers.size() ? answers[index] : answers.front();
}

int THeadlessInteraction::MessageBox(const MessageBoxRequest& request)
{
    std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
    return request.DefaultAnswer();
}

FileDialogAnswer THeadlessInteraction::FileDialog(const FileDialogRequest& request)
{
    return {false, {}, request.filterIndex};
}

ColorDialogAnswer THeadlessInteraction::ColorDialog(const ColorDialogRequest& request)
{
    return {false, request.color, request.customColors};
}

int THeadlessInteraction::ShowModal(TForm& form)
{
    // The form's modal result is set as well, so code that reads it later sees the same cancel.
    form.SetModalResult(mrCancel);
    return mrCancel;
}
