#pragma once

// Signals of the widgets: a list of handlers called when something happens.

#include <cstddef>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>

namespace gui
{

// Handlers may take the signal's arguments or none at all. Emitting works on
// a copy of the handler list, so a handler may connect, disconnect or destroy
// the signal's widget while it runs.
template <typename... Args> class Signal
{
public:
    using Handler = std::function<void(Args...)>;

    template <typename F> unsigned int connect(F&& handler)
    {
        const unsigned int id = nextId_++;
        if constexpr (std::is_invocable_v<F&, Args...>)
        {
            handlers_.emplace(id, Handler(std::forward<F>(handler)));
        }
        else
        {
            static_assert(std::is_invocable_v<F&>, "a handler takes the signal's arguments or none");
            handlers_.emplace(id, [f = std::forward<F>(handler)](Args...) mutable { f(); });
        }
        return id;
    }

    // The widget libraries' shorthand: `button->onPress([]{ ... });`
    template <typename F> unsigned int operator()(F&& handler) { return connect(std::forward<F>(handler)); }

    bool disconnect(unsigned int id) { return handlers_.erase(id) > 0; }
    void disconnectAll() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }

    void emit(Args... args) const
    {
        const auto handlers = handlers_;
        for (const auto& [id, handler] : handlers)
        {
            handler(args...);
        }
    }

private:
    std::map<unsigned int, Handler> handlers_;
    unsigned int nextId_ = 1;
};

// The signal of a list that changed its selection. Handlers take nothing, the
// index of the item (any integer type), or the item's text.
template <typename Text> class SignalItem
{
public:
    template <typename F> unsigned int connect(F&& handler)
    {
        if constexpr (std::is_invocable_v<F&, std::size_t> && !std::is_invocable_v<F&, const Text&>)
        {
            return signal_.connect([f = std::forward<F>(handler)](std::size_t index, const Text&) mutable
                                   { f(index); });
        }
        else if constexpr (std::is_invocable_v<F&, const Text&>)
        {
            return signal_.connect([f = std::forward<F>(handler)](std::size_t, const Text& item) mutable
                                   { f(item); });
        }
        else
        {
            return signal_.connect(std::forward<F>(handler));
        }
    }

    template <typename F> unsigned int operator()(F&& handler) { return connect(std::forward<F>(handler)); }

    bool disconnect(unsigned int id) { return signal_.disconnect(id); }
    void disconnectAll() { signal_.disconnectAll(); }
    void emit(std::size_t index, const Text& item) const { signal_.emit(index, item); }

private:
    Signal<std::size_t, const Text&> signal_;
};

} // namespace gui
