// List boxes, check lists, header, up-down, rich edit and date-time picker.
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "qt_form_fixture.h"
#include "qt_printers.h"
#include "vcl/qt/date_formats.h"
#include "vcl/qt/datetime_peers.h"
#include "vcl/sysutils_dates.h"
#include "vcl/testing/case_names.h"

namespace {

// Show makes the given tab sheet the active page of form->book before the test touches its
// controls.
class CommonControlsTest : public QtFormTest {
protected:
    void Show(TTabSheet* page) { form->book->SetActivePage(page); }
};

using Log = std::vector<std::string>;

TEST_F(CommonControlsTest, AListClickPicksTheItemThroughTheModel)
{
    Show(form->taThird);
    auto* list = WidgetOf<QListView>(form->lbNames);
    EXPECT_EQ(list->model()->index(2, 0).data().toString(), "gamma");
    const QRect item = list->visualRect(list->model()->index(1, 0));
    // A click on row 1 goes through the model. The log records the click with index 1, and the
    // view's selection follows.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(form->log, (Log{"click lbNames 1"}));
    EXPECT_TRUE(list->selectionModel()->isSelected(list->model()->index(1, 0)));
    // After an item is added and ItemIndex is set to 3 on the model side, the view has four rows
    // and its selection moves from row 1 to row 3.
    form->lbNames->Items().Add("delta");
    form->lbNames->SetItemIndex(3);
    EXPECT_EQ(list->model()->rowCount(), 4);
    EXPECT_TRUE(list->selectionModel()->isSelected(list->model()->index(3, 0)));
    EXPECT_FALSE(list->selectionModel()->isSelected(list->model()->index(1, 0)));
}

TEST_F(CommonControlsTest, ACheckMarkShowsAndTurnsInTheModel)
{
    Show(form->taThird);
    auto* list = WidgetOf<QListView>(form->clTypes);
    form->clTypes->SetChecked(1, true);
    EXPECT_EQ(list->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    const QRect item = list->visualRect(list->model()->index(0, 0));
    // A click 8 pixels in from the item's left edge is aimed at the check box and turns item 0 on.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(item.left() + 8, item.center().y()));
    EXPECT_TRUE(form->clTypes->Checked(0));
    EXPECT_EQ(list->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // A click near the right edge hits the text. It selects item 0 but leaves its check mark as it
    // was.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(item.right() - 4, item.center().y()));
    EXPECT_TRUE(form->clTypes->Checked(0));
    EXPECT_EQ(form->clTypes->ItemIndex(), 0);
}

TEST_F(CommonControlsTest, HeaderSectionsFollowTheModelAndReportClicksAndDrags)
{
    Show(form->taThird);
    auto* header = WidgetOf<QHeaderView>(form->hcFile);
    EXPECT_EQ(header->count(), 2);
    EXPECT_EQ(header->sectionSize(0), 120);
    // A click 10 pixels into section 1 is logged with that section's text.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(1) + 10, 10));
    EXPECT_EQ(form->log, (Log{"section Size"}));
    // A resize made in the view is written back to the model, so section 0 goes from 120 to 90.
    header->resizeSection(0, 90);
    EXPECT_EQ(form->hcFile->Sections()[0]->Width(), 90);
    // A section added in the model appears as a third header section carrying its text.
    form->hcFile->Sections().Add()->SetText("Date");
    EXPECT_EQ(header->count(), 3);
    EXPECT_EQ(header->model()->headerData(2, Qt::Horizontal).toString(), "Date");
}

TEST_F(CommonControlsTest, AnUpDownArrowStepsTheModel)
{
    Show(form->taSecond);
    const QList<QToolButton*> arrows = WidgetOf<QWidget>(form->udCount)->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    // One click on arrows[0] gives 5, then two clicks on arrows[1] give 3. Each click moves the
    // position by one, and the edit's text follows.
    QTest::mouseClick(arrows[0], Qt::LeftButton);
    EXPECT_EQ(form->udCount->Position(), 5);
    EXPECT_EQ(WidgetOf<QLineEdit>(form->edCount)->text(), "5");
    QTest::mouseClick(arrows[1], Qt::LeftButton);
    QTest::mouseClick(arrows[1], Qt::LeftButton);
    EXPECT_EQ(form->edCount->Text(), "3");
}

TEST_F(CommonControlsTest, ARichEditShowsItsLines)
{
    auto* edit = WidgetOf<QPlainTextEdit>(form->reLog);
    // The lines are joined by newlines with no trailing one. An added line appears after the
    // existing ones.
    EXPECT_EQ(edit->toPlainText(), "first line\nsecond line");
    form->reLog->Lines().Add("third");
    EXPECT_EQ(edit->toPlainText(), "first line\nsecond line\nthird");
}

TEST_F(CommonControlsTest, TheDatePickerShowsTheModelAndReportsThePersonsDate)
{
    auto* edit = WidgetOf<QDateTimeEdit>(form->dtDay);
    EXPECT_EQ(edit->date(), QDate(1998, 7, 24));
    edit->setDate(QDate(1998, 7, 25));
    // The person's date reaches the model as a serial day: 25 July 1998 is day 36001, counting
    // from 30 December 1899.
    EXPECT_EQ(form->log, (Log{"change dtDay 36001"}));
    form->dtDay->SetDate(36010);
    // Day 36010 is nine days later, which is 3 August 1998.
    EXPECT_EQ(edit->date(), QDate(1998, 8, 3));
}

TEST_F(CommonControlsTest, TheDatePickerShowsTheShortDateAsDateToStrWritesIt)
{
    auto* edit = WidgetOf<QDateTimeEdit>(form->dtDay);
    // The short date here is month/day/year without leading zeros, and the widget's text equals
    // what DateToStr writes.
    EXPECT_EQ(edit->text(), "7/24/1998");
    EXPECT_EQ(edit->text().toStdString(), DateToStr(form->dtDay->Date()));
}

// A change of the picker's kind or format, made while it holds a time of day that
// its date view does not show.
struct PickerStyleCase {
    const char* name;
    // Applied after the picker holds 23:59:59 on 15 December 2026, so a date view has a time it
    // does not show.
    std::function<void(TDateTimePicker&)> change;
};

void PrintTo(const PickerStyleCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

class PickerStyleTest : public CommonControlsTest, public testing::WithParamInterface<PickerStyleCase> {
protected:
    // The widget shows the model's value in its own display format: its day, or
    // its time of day.
    void ExpectShowsTheModel(const QDateTimeEdit& edit) const
    {
        const QDateTime held = vclqt::ToQDateTime(form->dtDay->DateTime());
        // The picker's kind decides which half of the value is compared; the text check covers the
        // whole display format.
        if (form->dtDay->Kind() == dtkTime) EXPECT_EQ(edit.time(), held.time());
        else EXPECT_EQ(edit.date(), held.date());
        EXPECT_EQ(edit.text(), held.toString(edit.displayFormat()));
    }
};

TEST_P(PickerStyleTest, ShowsTheValueItHoldsAfterTheChange)
{
    auto* edit = WidgetOf<QDateTimeEdit>(form->dtDay);
    // The late time of day makes sure the part a date view hides is still held after the style
    // change.
    form->dtDay->SetDateTime(EncodeDate(2026, 12, 15) + EncodeTime(23, 59, 59, 0));
    GetParam().change(*form->dtDay);
    ExpectShowsTheModel(*edit);
    // A second value, set after the change, must reach the widget in its new style as well.
    form->dtDay->SetDateTime(EncodeDate(2027, 2, 3) + EncodeTime(8, 15, 30, 0));
    ExpectShowsTheModel(*edit);
    // The log stays empty, because neither the style change nor the model's SetDateTime logs a
    // change.
    EXPECT_TRUE(form->log.empty());
}

// The person edits the part the picker shows; the part it does not show stays as
// the model holds it.
TEST_P(PickerStyleTest, ThePersonsChangeKeepsThePartNotShown)
{
    auto* edit = WidgetOf<QDateTimeEdit>(form->dtDay);
    const TDateTime day = EncodeDate(2026, 12, 15);
    const TDateTime time = EncodeTime(23, 59, 59, 0);
    form->dtDay->SetDateTime(day + time);
    GetParam().change(*form->dtDay);
    // The person edits only the shown part. A time-kind picker must keep the day 15 December 2026,
    // and a date-kind picker must keep 23:59:59.
    if (form->dtDay->Kind() == dtkTime) {
        edit->setTime(QTime(7, 30, 0));
        EXPECT_DOUBLE_EQ(form->dtDay->DateTime(), day + EncodeTime(7, 30, 0, 0));
    } else {
        edit->setDate(QDate(2027, 1, 4));
        EXPECT_DOUBLE_EQ(form->dtDay->DateTime(), EncodeDate(2027, 1, 4) + time);
    }
    ExpectShowsTheModel(*edit);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PickerStyleTest,
    testing::Values(PickerStyleCase{"TimeKind", [](TDateTimePicker& p) { p.SetKind(dtkTime); }},
                    PickerStyleCase{"BackToDateKind",
                                    [](TDateTimePicker& p) {
                                        // Switching to time and back must restore the date view
                                        // while the time stays as held.
                                        p.SetKind(dtkTime);
                                        p.SetKind(dtkDate);
                                    }},
                    PickerStyleCase{"DateKindAgainThenTime",
                                    [](TDateTimePicker& p) {
                                        // Setting the kind the picker already has must not disturb
                                        // the later switch to time.
                                        p.SetKind(dtkDate);
                                        p.SetKind(dtkTime);
                                    }},
                    PickerStyleCase{"LongDate", [](TDateTimePicker& p) { p.SetDateFormat(dfLong); }},
                    PickerStyleCase{"TimeKindWithLongDate",
                                    [](TDateTimePicker& p) {
                                        // A long date format set first must not affect how the
                                        // time kind shows the value.
                                        p.SetDateFormat(dfLong);
                                        p.SetKind(dtkTime);
                                    }},
                    PickerStyleCase{"UpDown", [](TDateTimePicker& p) { p.SetDateMode(dmUpDown); }},
                    PickerStyleCase{"TimeKindWithUpDown",
                                    [](TDateTimePicker& p) {
                                        // The up-down mode set first must not affect how the time
                                        // kind shows the value.
                                        p.SetDateMode(dmUpDown);
                                        p.SetKind(dtkTime);
                                    }},
                    PickerStyleCase{"ParseInput", [](TDateTimePicker& p) { p.SetParseInput(true); }}),
    testing::PrintToStringParamName());

struct DisplayFormatCase {
    const char* name;
    // format is the model's FormatDateTime pattern, and qtFormat is the display format that
    // ToQtDisplayFormat must produce for it.
    std::string format;
    QString qtFormat;
};

void PrintTo(const DisplayFormatCase& c, std::ostream* os) { testing_support::PrintName(c.name, os); }

class DisplayFormatTest : public testing::TestWithParam<DisplayFormatCase> {};

TEST_P(DisplayFormatTest, ShowsWhatFormatDateTimeWrites)
{
    const DisplayFormatCase& c = GetParam();
    // First the translated format is checked. Then Qt, writing 5 March 2026 07:08:09 with that
    // format, must give the same text as FormatDateTime.
    EXPECT_EQ(vclqt::ToQtDisplayFormat(c.format), c.qtFormat);
    const TDateTime moment = EncodeDate(2026, 3, 5) + EncodeTime(7, 8, 9, 0);
    EXPECT_EQ(vclqt::ToQDateTime(moment).toString(c.qtFormat).toStdString(), FormatDateTime(c.format, moment));
}

// From these cases: m means month unless it follows h, where it means minutes; n also means
// minutes; capitals count as lowercase. Quoted text is kept, and any other letter is quoted so
// that Qt does not read it as a field.
INSTANTIATE_TEST_SUITE_P(
    Formats, DisplayFormatTest,
    testing::Values(DisplayFormatCase{"MonthDayYear", "m/d/yyyy", "M/d/yyyy"},
                    DisplayFormatCase{"DayMonthYearWithZeros", "dd.mm.yyyy", "dd.MM.yyyy"},
                    DisplayFormatCase{"IsoOrder", "yyyy-mm-dd", "yyyy-MM-dd"},
                    DisplayFormatCase{"ShortYear", "d/m/yy", "d/M/yy"},
                    DisplayFormatCase{"CapitalLetters", "DD/MM/YYYY", "dd/MM/yyyy"},
                    DisplayFormatCase{"QuotedText", "d 'of' m", "d 'of' M"},
                    DisplayFormatCase{"OtherLettersStayLetters", "d x m", "d 'x' M"},
                    DisplayFormatCase{"MinutesAfterTheHour", "hh:mm:ss", "hh:mm:ss"},
                    DisplayFormatCase{"MinutesWrittenAsN", "h:nn", "h:mm"}),
    ::testing::PrintToStringParamName());

TEST(DateTimeTest, ModelTimesAreDaysSinceTheEndOf1899)
{
    // Day 0 is 30 December 1899 at midnight, and the fraction is the time of day. So 2.75 is 1
    // January 1900 at 18:00, and converting it back gives exactly 2.75.
    EXPECT_EQ(vclqt::ToQDateTime(0), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    EXPECT_EQ(vclqt::ToQDateTime(2.75), QDateTime(QDate(1900, 1, 1), QTime(18, 0)));
    EXPECT_DOUBLE_EQ(vclqt::FromQDateTime(QDateTime(QDate(1900, 1, 1), QTime(18, 0))), 2.75);
}

}  // namespace
