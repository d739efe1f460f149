#pragma once

#include "engine/core/Guarded.h"

#include <QObject>
#include <QPointer>

#include <concepts>
#include <functional>
#include <memory>

/// A function that ends with its receiver: calling it does nothing when it is empty or the receiver is gone.
///
///     Fetch(url, {this, [this](const QString& text) { Show(text); }}, {this, &Panel::ShowFailure});
///
/// The function may leave out all of the arguments. An exception that it throws is logged.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires std::invocable<Function&, Args...> || std::invocable<Function&> Callback(const QObject* receiver,
                                                                                      Function function)
        : _receiver(receiver) {
        if constexpr (std::invocable<Function&, Args...>)
            _function = std::make_shared<Body>(std::move(function));
        else
            _function = std::make_shared<Body>([function = std::move(function)](Args...) mutable { function(); });
    }

    template <std::derived_from<QObject> Receiver, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Receiver* receiver, Method method)
        : Callback(receiver, std::bind_front(method, receiver)) {}

    /// Whether a call would run anything.
    explicit operator bool() const { return _function && _receiver; }

    const QObject* Receiver() const { return _receiver; }

    void operator()(Args... args) const {
        if (!*this)
            return;
        const auto function = _function; // The call may overwrite or destroy this callback.
        Guarded([&] { (*function)(std::forward<Args>(args)...); });
    }

private:
    using Body = std::function<void(Args...)>;

    QPointer<const QObject> _receiver;
    std::shared_ptr<Body> _function;
};
