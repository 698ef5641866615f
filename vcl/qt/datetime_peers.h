#pragma once
// The date-time picker: a date or time editor whose changes by the person are the
// model's new value; the editor then shows what the model holds.
#include <QDateTimeEdit>

#include "vcl/comctrls.h"
#include "vcl/qt/control_peer.h"

namespace vclqt {

class DateTimePeer : public ControlPeer {
public:
    DateTimePeer(TDateTimePicker& picker, QWidget* host);

protected:
    void Update(Prop what) override;
    bool TakesFocus() const override { return true; }
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }

private:
    void ShowValue();
    void ApplyStyle();
    TDateTime Edited(const QDateTime& value) const;
    void ChangedByPerson(const QDateTime& value);

    TDateTimePicker& picker_;
    QDateTimeEdit* widget_;
    bool syncing_ = false;
};

// Days since 30 December 1899 and the fraction of the day, as the model keeps time.
QDateTime ToQDateTime(TDateTime value);
TDateTime FromQDateTime(const QDateTime& value);

}  // namespace vclqt
