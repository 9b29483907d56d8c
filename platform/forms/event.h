// Events of windows and controls: a list of handlers run synchronously, in the order they were
// connected. The program's routines connect first; views and scripts listen after them.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tenacor::forms {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void connect(Handler handler) { handlers_.push_back(std::move(handler)); }
    Event& operator+=(Handler handler) {
        connect(std::move(handler));
        return *this;
    }

    // Handlers may connect further handlers while the event runs; those wait for the next firing.
    void operator()(Args... args) const {
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Handler handler = handlers_[i]; // a handler may reconnect and so move the vector
            handler(args...);
        }
    }

    bool connected() const { return !handlers_.empty(); }

private:
    std::vector<Handler> handlers_;
};

} // namespace tenacor::forms
