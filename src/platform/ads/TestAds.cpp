/*
 * Plays the part of an ad network inside the app. Load hands out an Ad, its Show passes it to
 * TestAds::Open, Open fills the state that the screens read, and Close clears the open ad and
 * tells it how it ended. One singleton holds this state, so one full-screen ad at a time can be
 * open. Each check of the network is made at the moment of use, so an ad that loaded can still
 * fail to open.
 */
#include "platform/ads/TestAds.h"

#include "engine/core/SharedWithQml.h"
#include "platform/net/Reachability.h"

class TestAds::Ad : public IFullScreenAd, public std::enable_shared_from_this<Ad> {
public:
    // Only an "npa" extra of exactly "1" turns personalisation off; a request without it counts as
    // personalised.
    Ad(AdFormat format, QString unitId, const AdRequest& request)
        : format(format), personalised(request.extras.value("npa") != "1"), _unitId(std::move(unitId)) {}

    bool CanShow() const override { return !_used; }
    QString ResponseInfo() const override { return "test ad for " + _unitId; }

    // The first call uses the ad up, even if Open then refuses it. Open needs a shared pointer, so
    // an Ad must be created by make_shared, as Load does.
    void Show() override {
        if (!std::exchange(_used, true))
            Clock::After(0, {this, [this] { TestAds::Instance()->Open(shared_from_this()); }}, TimeBase::Real);
    }

    const AdFormat format;
    const bool personalised;

private:
    QString _unitId;
    bool _used = false;
};

class TestAds::Banner : public IBannerView {
public:
    ~Banner() override { SetShown(false); }

    void Load(const AdRequest&) override { _loaded = Reachability::IsReachable(); }
    // Without an earlier successful Load this leaves the banner hidden.
    void Show() override { SetShown(_loaded); }
    void Hide() override { SetShown(false); }

private:
    // The flag belongs to the singleton, so banners share it. The exchange returns the former
    // value, which keeps bannerChanged to real changes.
    static void SetShown(bool shown) {
        TestAds* ads = TestAds::Instance();
        if (std::exchange(ads->_isBannerShown, shown) != shown)
            emit ads->bannerChanged();
    }

    bool _loaded = false;
};

IAdNetwork& IAdNetwork::Instance() {
    return *TestAds::Instance();
}

TestAds* TestAds::Instance() {
    static TestAds instance;
    return &instance;
}

TestAds* TestAds::create(QQmlEngine*, QJSEngine*) {
    return SharedWithQml(Instance());
}

void TestAds::Initialize(Callback<> onDone) {
    Clock::After(0, onDone, TimeBase::Real);
}

void TestAds::Load(AdFormat format, const QString& unitId, const AdRequest& request, LoadCallback onLoaded) {
    const auto answer = [=] {
        if (Reachability::IsReachable())
            onLoaded(std::make_shared<Ad>(format, unitId, request), {});
        else
            onLoaded(nullptr, "no network");
    };
    Clock::After(0, {this, answer}, TimeBase::Real);
}

std::unique_ptr<IBannerView> TestAds::CreateBanner(const QString&, bool atTop) {
    _isBannerAtTop = atTop;
    emit bannerChanged();
    return std::make_unique<Banner>();
}

void TestAds::Open(const std::shared_ptr<Ad>& ad) {
    if (IsOpen() || !Reachability::IsReachable()) {
        // An ad that is already open takes precedence over a missing network as the reason.
        emit ad->failedToOpen(IsOpen() ? "another ad is showing" : "no network");
        return;
    }
    _shown = ad;
    _isVideo = ad->format == AdFormat::Rewarded;
    _isPersonalised = ad->personalised;
    // A rewarded ad counts down from 5; other formats start at 0 and run no routine.
    _secondsLeft = _isVideo ? videoLength : 0;
    if (_isVideo)
        _playing = RoutineHandle::Start(this, PlayVideo());
    emit changed();
    emit ad->opened();
}

Routine TestAds::PlayVideo() {
    while (_secondsLeft > 0) {
        co_await RealSeconds(1);
        --_secondsLeft;
        emit changed();
    }
}

void TestAds::Close() {
    // Emptying _shown first makes a repeated Close return early, and the local pointer keeps the
    // ad alive until its last signal.
    const std::shared_ptr<Ad> ad = std::exchange(_shown, nullptr);
    if (!ad)
        return;
    _playing.Stop();
    emit changed();
    // The count keeps its value after the routine stops: closing with 2 seconds left earns
    // nothing. Other formats also stand at 0, hence the test for a video.
    if (_isVideo && _secondsLeft == 0)
        emit ad->rewardEarned();
    emit ad->closed();
}
