// The modal interaction done with Qt: boxes, dialogs, modal forms, the cursor.
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "qt_form_fixture.h"
#include "vcl/qt/qt_interaction.h"

namespace {

// One message box style: the flags passed to MessageBox, the buttons, default and icon the box
// must show, the button to press with the answer it gives, and the answer that Enter gives.
struct BoxCase {
    int flags;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton press;
    int answer;
    int defaultAnswer;
};

// MB_DEFBUTTON2 and MB_DEFBUTTON3 make the second and third button the default, otherwise the
// first is; MB_ABORTRETRYIGNORE with no icon flag expects no icon.
const BoxCase kBoxCases[] = {
    {MB_OK | MB_ICONSTOP, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok, IDOK, IDOK},
    {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
     QMessageBox::Question, QMessageBox::Yes, IDYES, IDNO},
    {MB_YESNOCANCEL | MB_ICONWARNING, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
     QMessageBox::Warning, QMessageBox::Cancel, IDCANCEL, IDYES},
    {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
     QMessageBox::Ignore, QMessageBox::NoIcon, QMessageBox::Retry, IDRETRY, IDIGNORE},
    {MB_OKCANCEL | MB_ICONINFORMATION, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
     QMessageBox::Information, QMessageBox::Cancel, IDCANCEL, IDOK},
};

TEST(QtInteractionTest, AMessageBoxShowsCaptionTextIconButtonsAndDefault)
{
    for (const BoxCase& c : kBoxCases) {
        SCOPED_TRACE(c.flags);
        QMessageBox* seen = nullptr;
        QMessageBox::StandardButton seenDefault = QMessageBox::NoButton;
        // The callback gets the modal widget; if it isn't a QMessageBox, seen stays null and the
        // check after MessageBox fails.
        OnModal([&](QWidget& w) {
            seen = qobject_cast<QMessageBox*>(&w);
            if (!seen) return;
            EXPECT_EQ(seen->windowTitle(), "Quib");
            EXPECT_EQ(seen->text(), "Delete the archive?");
            EXPECT_EQ(seen->standardButtons(), c.buttons);
            EXPECT_EQ(seen->icon(), c.icon);
            // The default is read before the click, because the click ends the box and makes
            // MessageBox return.
            seenDefault = seen->standardButton(seen->defaultButton());
            seen->button(c.press)->click();
        });
        EXPECT_EQ(Application->MessageBox("Delete the archive?", "Quib", c.flags), c.answer);
        EXPECT_NE(seen, nullptr);
        EXPECT_EQ(seenDefault, c.defaultButton);
    }
}

TEST(QtInteractionTest, EnterSentToTheBoxWindowAnswersWithTheDefaultButton)
{
    for (const BoxCase& c : kBoxCases) {
        SCOPED_TRACE(c.flags);
        bool active = false;
        OnModal([&](QWidget& w) {
            // Enter goes to the window handle only once the box is active, so the key reaches the
            // box and not an earlier window.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            active = QApplication::activeWindow() == &w;
            QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        });
        // With no button clicked, the answer is the default's, e.g. IDNO for the MB_DEFBUTTON2
        // case.
        EXPECT_EQ(Application->MessageBox("Delete the archive?", "Quib", c.flags), c.defaultAnswer);
        EXPECT_TRUE(active);
    }
}

TEST(QtInteractionTest, FiltersBecomeNameFilters)
{
    // Each description|pattern pair becomes one filter; a description already ending in its
    // pattern keeps it, otherwise the pattern is appended in parentheses.
    EXPECT_EQ(vclqt::NameFilters("Configuration (*.cfg)|*.cfg|All files|*.*"),
              (QStringList{"Configuration (*.cfg)", "All files (*.*)"}));
    // Semicolons in a pattern become spaces.
    EXPECT_EQ(vclqt::NameFilters("Archives|*.jar;*.arj"), (QStringList{"Archives (*.jar *.arj)"}));
    EXPECT_EQ(vclqt::NameFilters(""), QStringList{});
}

TEST(QtInteractionTest, TheSaveDialogTakesTheRequestAndAddsTheDefaultExtension)
{
    QTemporaryDir folder;
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.filter = "Configuration (*.cfg)|*.cfg|All files|*.*";
    // filterIndex counts from 1, so 2 selects "All files (*.*)".
    request.filterIndex = 2;
    request.initialDir = folder.path().toStdString();
    request.fileName = "backup";
    request.defaultExt = "cfg";
    OnModal([&](QWidget& w) {
        auto* dialog = qobject_cast<QFileDialog*>(&w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters(), (QStringList{"Configuration (*.cfg)", "All files (*.*)"}));
        EXPECT_EQ(dialog->selectedNameFilter(), "All files (*.*)");
        // Paths are compared canonically, since the temporary folder may sit behind a symbolic
        // link.
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        dialog->selectNameFilter("Configuration (*.cfg)");
        static_cast<QDialog*>(dialog)->accept();
    });
    const FileDialogAnswer answer = Application->Interaction().FileDialog(request);
    ASSERT_TRUE(answer.accepted);
    ASSERT_EQ(answer.files.size(), 1u);
    const QFileInfo file(QString::fromStdString(answer.files[0]));
    EXPECT_EQ(QDir(file.absolutePath()).canonicalPath(), QDir(folder.path()).canonicalPath());
    // After the cfg filter is picked, "backup" comes back as "backup.cfg" and filterIndex comes
    // back as 1.
    EXPECT_EQ(file.fileName(), "backup.cfg");
    EXPECT_EQ(answer.filterIndex, 1);
}

TEST(QtInteractionTest, ACancelledDialogAnswersNotAccepted)
{
    FileDialogRequest request;
    request.filterIndex = 3;
    OnModal([](QWidget& w) { qobject_cast<QDialog*>(&w)->reject(); });
    const FileDialogAnswer answer = Application->Interaction().FileDialog(request);
    EXPECT_FALSE(answer.accepted);
    // A rejected dialog hands back the request's filterIndex unchanged.
    EXPECT_EQ(answer.filterIndex, 3);
}

TEST(QtInteractionTest, TheColourDialogShowsAndReturnsTheSixteenCustomColours)
{
    ColorDialogRequest request;
    request.color = clNavy;
    // Sixteen slots, all white but the first; QColorDialog's custom colours are shared by the
    // whole application, so the dialog reads them as set here.
    request.customColors.assign(16, clWhite);
    request.customColors[0] = clRed;
    OnModal([](QWidget& w) {
        auto* dialog = qobject_cast<QColorDialog*>(&w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->currentColor(), QColor(0, 0, 128));
        EXPECT_EQ(QColorDialog::customColor(0), QColor(255, 0, 0));
        QColorDialog::setCustomColor(1, QColor(0, 255, 0));
        dialog->setCurrentColor(QColor(1, 2, 3));
        dialog->accept();
    });
    const ColorDialogAnswer answer = Application->Interaction().ColorDialog(request);
    EXPECT_TRUE(answer.accepted);
    EXPECT_EQ(answer.color, RGB(1, 2, 3));
    ASSERT_EQ(answer.customColors.size(), 16u);
    EXPECT_EQ(answer.customColors[0], clRed);
    // Slot 1, changed to pure green inside the dialog, comes back as clLime, so the answer reads
    // the custom colours after the dialog closes.
    EXPECT_EQ(answer.customColors[1], clLime);
}

TEST(QtInteractionTest, ShowModalRunsUntilAButtonGivesTheModalResult)
{
    TFixtureForm dialog(nullptr);
    OnModal([&](QWidget& w) {
        // The modal widget must be the form's own widget, not a dialog wrapped around it.
        EXPECT_EQ(&w, vclqt::WidgetOf(dialog));
        auto* ok = qobject_cast<QPushButton*>(vclqt::WidgetOf(*dialog.btOk));
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    });
    // Pressing btOk must end the modal loop with mrOk and leave both the form and its widget
    // hidden.
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_FALSE(vclqt::WidgetOf(dialog)->isVisible());
}

TEST(QtInteractionTest, ClosingAModalFormCancelsIt)
{
    TFixtureForm dialog(nullptr);
    OnModal([](QWidget& w) { w.close(); });
    // Closing the window with no button pressed must give mrCancel.
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_FALSE(dialog.Visible());
}

TEST(QtInteractionTest, TheScreenIsThePrimaryScreen)
{
    EXPECT_EQ(Screen->Width(), QGuiApplication::primaryScreen()->size().width());
    EXPECT_EQ(Screen->Height(), QGuiApplication::primaryScreen()->size().height());
}

TEST(QtInteractionTest, TheHourglassIsTheOverrideCursor)
{
    Screen->SetCursor(crHourGlass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Screen->SetCursor(crDefault);
    // Back at crDefault the override cursor is gone entirely, so setting the cursor does not leave
    // overrides stacked.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
