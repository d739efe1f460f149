/*
 * Takes a purchase from the dialog to its delivery. Purchase opens the dialog, Pay records the
 * purchase in a ledger file, ReportAndDeliver posts it to the server until that succeeds and then
 * raises purchased, and Consume strikes it from the ledger. The ledger is read from the file at
 * each use, so no copy in memory can fall out of step with it. RedeliverPurchases takes up
 * recorded purchases again, for instance after a restart.
 */
#include "platform/billing/TestStore.h"

#include "engine/core/SharedWithQml.h"
#include "engine/time/Clock.h"
#include "platform/Platform.h"
#include "platform/net/Http.h"
#include "platform/net/Reachability.h"
#include "platform/storage/Files.h"

#include <QUuid>

namespace {

using Purchases = std::vector<StorePurchase>;

constexpr double reportRetryDelay = 5;

// A file of its own: a store's records outlive a wipe of the game's preferences.
QString LedgerPath() {
    return Platform::DataPath("test-store.json");
}

// A missing file and one that cannot be parsed both give an empty ledger.
Purchases ReadLedger() {
    return Json::Read<Purchases>(Files::Read(LedgerPath()).value_or(QByteArray())).value_or(Purchases());
}

bool WriteLedger(const Purchases& purchases) {
    return Files::Write(LedgerPath(), Json::Write(purchases).toUtf8());
}

} // namespace

IBillingService& IBillingService::Instance() {
    return *TestStore::Instance();
}

TestStore* TestStore::Instance() {
    static TestStore instance;
    return &instance;
}

TestStore* TestStore::create(QQmlEngine*, QJSEngine*) {
    return SharedWithQml(Instance());
}

void TestStore::Initialize(const QStringList& productIds, Callback<std::optional<Products>> onDone) {
    const auto answer = [productIds, onDone](const HttpResponse& response) {
        // A failed request and an unreadable body both end as nullopt, while a readable list with
        // no requested product ends as an empty list.
        auto products = response.IsSuccess() ? Json::Read<Products>(response.body) : std::nullopt;
        if (products)
            std::erase_if(*products, [&](const StoreProduct& sold) { return !productIds.contains(sold.identifier); });
        onDone(products);
    };
    Http::Get(Platform::ServerUrl("store/products"), {this, answer});
}

void TestStore::Purchase(const StoreProduct& product, const QString& player) {
    // As a real store does, a product that is paid and not yet consumed is not sold again.
    const auto unconsumed = [&](const StorePurchase& held) {
        // Both must match, so another player on the same device can still buy the product.
        return held.product == product.identifier && held.player == player;
    };
    // There is room for one offer, so an open dialog blocks every product, not just the one it
    // shows.
    if (_isOpen || std::ranges::any_of(ReadLedger(), unconsumed)) {
        Fail(product.identifier, PurchaseFailures::ExistingPurchasePending);
        return;
    }
    if (!Reachability::IsReachable()) {
        Fail(product.identifier, PurchaseFailures::PurchasingUnavailable);
        return;
    }
    _offered = product;
    _buyer = player;
    _isOpen = true;
    emit changed();
    Clock::After(0, {this, &TestStore::dialogOpened}, TimeBase::Real);
}

void TestStore::Pay() {
    // The first call closes the dialog, so a second press of the button cannot record a second
    // purchase.
    if (!CloseDialog())
        return;
    const StorePurchase purchase{_offered.identifier, QUuid::createUuid().toString(QUuid::WithoutBraces), _buyer};
    Purchases ledger = ReadLedger();
    ledger.push_back(purchase);
    // The purchase is on disk before anyone hears of it, so one interrupted during the report can
    // be delivered again. Without a network nothing is written.
    if (Reachability::IsReachable() && WriteLedger(ledger)) {
        emit paid(purchase);
        ReportAndDeliver(purchase, true);
    } else
        Fail(purchase.product, PurchaseFailures::PurchasingUnavailable);
}

void TestStore::Cancel() {
    // The offer outlives the dialog, so its identifier can still be read here.
    if (CloseDialog())
        Fail(_offered.identifier, PurchaseFailures::UserCancelled);
}

bool TestStore::CloseDialog() {
    if (!std::exchange(_isOpen, false))
        return false;
    emit changed();
    return true;
}

void TestStore::Fail(const QString& product, PurchaseFailure reason) {
    Clock::After(0, {this, [this, product, reason] { emit purchaseFailed(product, reason); }}, TimeBase::Real);
}

void TestStore::ReportAndDeliver(const StorePurchase& purchase, bool justPaid) {
    // Ends the chain of retries once the purchase has been consumed, since a retry may run long
    // after it was scheduled.
    if (!IsUnconsumed(purchase.receipt))
        return;
    // The purchase is captured by value because the answer arrives after this call has returned.
    const auto deliver = [this, purchase, justPaid](const HttpResponse& response) {
        // The server may have taken a report whose answer was lost, so a repeat counts as delivered again.
        if (response.IsSuccess())
            emit purchased(purchase, justPaid);
        else
            Clock::After(reportRetryDelay, {this, [this, purchase] { ReportAndDeliver(purchase, false); }},
                         TimeBase::Real);
    };
    Http::Send({.method = HttpMethod::Post,
                .url = Platform::ServerUrl("store/receipts"),
                .form = {{"player", purchase.player}, {"product", purchase.product}, {"receipt", purchase.receipt}}},
               {this, deliver});
}

void TestStore::RedeliverPurchases(const QString& player) {
    // The loop runs over its own copy, so a purchase consumed meanwhile does not disturb it;
    // ReportAndDeliver checks the file again.
    for (const StorePurchase& purchase : ReadLedger()) {
        if (purchase.player == player)
            ReportAndDeliver(purchase, false);
    }
}

bool TestStore::IsUnconsumed(const QString& receipt) const {
    return std::ranges::count(ReadLedger(), receipt, &StorePurchase::receipt) > 0;
}

void TestStore::Consume(const QString& receipt) {
    Purchases ledger = ReadLedger();
    std::erase_if(ledger, [&](const StorePurchase& purchase) { return purchase.receipt == receipt; });
    WriteLedger(ledger);
}
