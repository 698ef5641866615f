#include "vcl/qt/datetime_peers.h"

#include <QLocale>
#include <cmath>

#include "vcl/qt/date_formats.h"
#include "vcl/sysutils_dates.h"

namespace vclqt {

namespace {

constexpr double kMsecsPerDay = 86400000.0;

QDate DayZero()
{
    return QDate(1899, 12, 30);
}

}  // namespace

QDateTime ToQDateTime(TDateTime value)
{
    const double days = std::floor(value);
    const int msecs = static_cast<int>(std::lround((value - days) * kMsecsPerDay));
    return QDateTime(DayZero().addDays(static_cast<qint64>(days)), QTime::fromMSecsSinceStartOfDay(msecs));
}

TDateTime FromQDateTime(const QDateTime& value)
{
    return static_cast<double>(DayZero().daysTo(value.date())) + value.time().msecsSinceStartOfDay() / kMsecsPerDay;
}

DateTimePeer::DateTimePeer(TDateTimePicker& picker, QWidget* host)
    : ControlPeer(picker, new QDateTimeEdit(host), ClickSource::Mouse),
      picker_(picker),
      widget_(static_cast<QDateTimeEdit*>(Widget()))
{
    QObject::connect(widget_, &QDateTimeEdit::dateTimeChanged, &Input(),
                     Guarded([this](const QDateTime& v) { ChangedByPerson(v); }));
}

void DateTimePeer::Update(Prop what)
{
    if (what == Prop::DateTime) ShowValue();
    else if (what == Prop::Style) ApplyStyle();
}

void DateTimePeer::ShowValue()
{
    syncing_ = true;
    widget_->setDateTime(ToQDateTime(picker_.DateTime()));
    syncing_ = false;
}

// A short date shows as the run time's short date format, the one DateToStr
// writes, which stands for the locale's short date. The editor keeps no part of
// the value that its format leaves out (a date-only format drops the time of day,
// a time-only one holds it to the one day it showed), so the value is shown anew
// from the model in the new format, over the editor's whole range of days.
void DateTimePeer::ApplyStyle()
{
    const QLocale locale;
    QString format = ToQtDisplayFormat(ShortDateFormat);
    if (picker_.Kind() == dtkTime) format = locale.timeFormat(QLocale::ShortFormat);
    else if (picker_.DateFormat() == dfLong) format = locale.dateFormat(QLocale::LongFormat);
    syncing_ = true;
    widget_->setDisplayFormat(format);
    widget_->clearMinimumDateTime();
    widget_->clearMaximumDateTime();
    widget_->setCalendarPopup(picker_.Kind() == dtkDate && picker_.DateMode() == dmComboBox);
    syncing_ = false;
    ShowValue();
}

// The person edits the part of the value the picker shows; the other part stays
// as the model holds it.
TDateTime DateTimePeer::Edited(const QDateTime& value) const
{
    const QDateTime held = ToQDateTime(picker_.DateTime());
    if (picker_.Kind() == dtkTime) return FromQDateTime(QDateTime(held.date(), value.time()));
    return FromQDateTime(QDateTime(value.date(), held.time()));
}

void DateTimePeer::ChangedByPerson(const QDateTime& value)
{
    if (syncing_) return;
    ControlInput& input = Input();
    picker_.UserSetDateTime(Edited(value));
    if (input.Control()) ShowValue();
}

}  // namespace vclqt
