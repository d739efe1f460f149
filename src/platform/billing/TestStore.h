/*
 * Declares the test store, which serves the game through IBillingService and the dialog through
 * QML properties and the Pay and Cancel methods. The dialog's state is one offer, its buyer and an
 * open flag, while purchases themselves are not held here.
 */
#pragma once

#include "platform/billing/IBillingService.h"

#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// Stands in for the store's billing service, with prices from the local server. A "Test" dialog shows while it is
/// open.
class TestStore : public IBillingService {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool open READ IsOpen NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString priceText READ PriceText NOTIFY changed)
public:
    static TestStore* Instance();
    static TestStore* create(QQmlEngine*, QJSEngine*);

    void Initialize(const QStringList& productIds, Callback<std::optional<Products>> onDone) override;
    void Purchase(const StoreProduct& product, const QString& player) override;
    void RedeliverPurchases(const QString& player) override;
    bool IsUnconsumed(const QString& receipt) const override;
    void Consume(const QString& receipt) override;

    bool IsOpen() const { return _isOpen; }
    QString Title() const { return _offered.title; }
    QString PriceText() const { return _offered.priceText; }
    Q_INVOKABLE void Pay();
    Q_INVOKABLE void Cancel();

signals:
    void changed();

private:
    TestStore() = default;
    // Answers whether the dialog was open, which lets Pay and Cancel act once per offer.
    bool CloseDialog();
    void Fail(const QString& product, PurchaseFailure reason);
    void ReportAndDeliver(const StorePurchase& purchase, bool justPaid);

    // Set by Purchase and not cleared on closing, so the title and price stay readable until the
    // next offer.
    StoreProduct _offered;
    QString _buyer;
    bool _isOpen = false;
};
