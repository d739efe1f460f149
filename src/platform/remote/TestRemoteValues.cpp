/*
 * Serves named texts from a route of the local server in steps: Fetch keeps the JSON map it
 * receives, Activate puts that map into effect, and GetString reads it before the defaults.
 * Fetched texts therefore stay unseen until Activate runs.
 */
#include "engine/time/Clock.h"
#include "platform/Platform.h"
#include "platform/json/Json.h"
#include "platform/net/Http.h"
#include "platform/remote/IRemoteValues.h"

namespace {

/// Stands in for the hosted service with a route of the local server.
class TestRemoteValues : public QObject, public IRemoteValues {
public:
    void SetDefaults(Values defaults, Callback<> onDone) override {
        _defaults = std::move(defaults);
        Clock::After(0, onDone, TimeBase::Real);
    }

    void Fetch(Callback<bool> onDone) override {
        const auto keep = [this, onDone](const HttpResponse& response) {
            const auto values = response.IsSuccess() ? Json::Read<Values>(response.body) : std::nullopt;
            // A failed request or an unreadable body leaves the values of an earlier fetch in
            // place.
            if (values)
                _fetched = *values;
            onDone(values.has_value());
        };
        Http::Get(Platform::ServerUrl("remote-values"), {this, keep});
    }

    void Activate(Callback<> onDone) override {
        // Replaces the whole map, so a key that the latest fetch no longer has falls back to its
        // default.
        _active = _fetched;
        Clock::After(0, onDone, TimeBase::Real);
    }

    QString GetString(const QString& key) const override {
        for (const Values* values : {&_active, &_defaults}) {
            if (values->contains(key))
                return values->at(key);
        }
        return {};
    }

private:
    Values _defaults;
    Values _fetched;
    Values _active;
};

} // namespace

std::unique_ptr<IRemoteValues> IRemoteValues::Create() {
    return std::make_unique<TestRemoteValues>();
}
