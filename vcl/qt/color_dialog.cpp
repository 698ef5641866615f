// The colour dialog with its sixteen custom colours, which it hands back.
#include <QApplication>
#include <QColorDialog>

#include "vcl/qt/colors.h"
#include "vcl/qt/qt_interaction.h"

namespace vclqt {

ColorDialogAnswer QtInteraction::ColorDialog(const ColorDialogRequest& request)
{
    // Only as many slots as the dialog offers and the request carries are copied in, so a shorter
    // list leaves the rest as they were.
    const int count = std::min(QColorDialog::customCount(), static_cast<int>(request.customColors.size()));
    for (int i = 0; i < count; ++i) QColorDialog::setCustomColor(i, ToQColor(request.customColors[static_cast<std::size_t>(i)]));
    QColorDialog dialog(ToQColor(request.color), QApplication::activeWindow());
    ColorDialogAnswer answer{false, request.color, request.customColors};
    answer.accepted = dialog.exec() == QDialog::Accepted;
    // Custom colours are read back whether or not the dialog was accepted; the chosen colour stays
    // request.color unless it was.
    for (int i = 0; i < count; ++i) answer.customColors[static_cast<std::size_t>(i)] = FromQColor(QColorDialog::customColor(i));
    if (answer.accepted) answer.color = FromQColor(dialog.selectedColor());
    return answer;
}

}  // namespace vclqt
