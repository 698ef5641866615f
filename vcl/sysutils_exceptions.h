#pragma once
// The run time's exception classes. Handlers raise them; the application object
// shows Message() in its standard error box.
#include <exception>
#include <string>
#include <utility>

class Exception : public std::exception {
public:
    explicit Exception(std::string message, int helpContext = 0);
    const std::string& Message() const noexcept { return message_; }
    void SetMessage(std::string message) { message_ = std::move(message); }
    int HelpContext() const noexcept { return helpContext_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
    int helpContext_;
};

// A text that is not a number or a date, or bad arguments to a date encoder.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Bad index or forbidden operation on a string list.
class EListError : public Exception {
public:
    using Exception::Exception;
};

// An operation the control's state does not allow (e.g. focusing a hidden control).
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

// A value outside the range of its type or control.
class ERangeError : public Exception {
public:
    ERangeError();
    using Exception::Exception;
};

// The form reader's errors: unknown class, property or handler name, bad syntax.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be opened, read or written.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};
