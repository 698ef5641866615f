// The open and save dialogs: "description|mask" filters, the filter index
// (1-based both ways), initial folder, file name and default extension.
#include <QApplication>
#include <QFileDialog>

#include "vcl/qt/qt_interaction.h"
#include "vcl/qt/qt_text.h"

namespace vclqt {

namespace {

// Qt reads a filter's masks from its last parentheses, separated by spaces.
QString NameFilter(const QString& description, const QString& masks)
{
    // The model separates masks with ';' and Qt expects spaces. A description that already ends in
    // either form is kept as it is, so "Text files" with "*.txt;*.log" becomes "Text files (*.txt
    // *.log)".
    const QString spaced = QString(masks).replace(';', ' ');
    if (description.endsWith("(" + masks + ")") || description.endsWith("(" + spaced + ")")) return description;
    return description + " (" + spaced + ")";
}

QFileDialog::FileMode ModeOf(const FileDialogRequest& request)
{
    // Save accepts any name. Multi-select open always requires existing files, and single-select
    // open requires one only when mustExist is set.
    if (request.kind == FileDialogKind::Save) return QFileDialog::AnyFile;
    if (request.multiSelect) return QFileDialog::ExistingFiles;
    return request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile;
}

}  // namespace

QStringList NameFilters(const std::string& filter)
{
    const QStringList parts = ToQString(filter).split('|');
    QStringList filters;
    // Parts pair up as description and masks; an odd last part without masks is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) filters << NameFilter(parts[i], parts[i + 1]);
    return filters;
}

FileDialogAnswer QtInteraction::FileDialog(const FileDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), ToQString(request.title), ToQString(request.initialDir));
    dialog.setAcceptMode(request.kind == FileDialogKind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(ModeOf(request));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    const QStringList filters = NameFilters(request.filter);
    dialog.setNameFilters(filters);
    // filterIndex is 1-based; an index outside the list leaves Qt's default filter selected.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    dialog.setDefaultSuffix(ToQString(request.defaultExt));
    if (!request.fileName.empty()) dialog.selectFile(ToQString(request.fileName));
    FileDialogAnswer answer;
    // On cancel, the answer keeps the request's filter index and holds no files.
    answer.filterIndex = request.filterIndex;
    answer.accepted = dialog.exec() == QDialog::Accepted;
    if (!answer.accepted) return answer;
    for (const QString& file : dialog.selectedFiles()) answer.files.push_back(FromQString(file));
    // indexOf gives -1 when the chosen filter is not in the list, which reports 0.
    answer.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return answer;
}

}  // namespace vclqt
