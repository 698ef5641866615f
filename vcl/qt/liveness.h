#pragma once
// A handler run by a person's action may free the very component whose widget
// reported the action. Every Qt callback of a peer goes through a Liveness object
// that the peer retires when it dies: Qt may still hold the object for a while,
// but once retired it forwards nothing.
#include <QObject>
#include <QPointer>

namespace vclqt {

class Liveness : public QObject {
public:
    bool Alive() const { return alive_; }
    // Forwards nothing from now on and is freed once Qt is done with it.
    void Retire();

    // f, called only while this is alive.
    template <class F>
    auto Guard(F f)
    {
        return [self = QPointer<Liveness>(this), f](auto&&... args) {
            if (self && self->alive_) f(args...);
        };
    }

private:
    bool alive_ = true;
};

}  // namespace vclqt
