/*
 * Adds the inventory and the currencies to the account services fixture and lets a test read a
 * balance or a single item in one call.
 */
#pragma once

#include "economy/currency/Currency.h"
#include "economy/inventory/Inventory.h"
#include "economy/inventory/InventoryController.h"
#include "support/ServicesTest.h"

/// The account services with the inventory and the currencies. A new player has 2500 coins and 50 gems.
class EconomyTest : public ServicesTest {
protected:
    // StartServices calls this after its shutdown and before Login and Profile start, so both are
    // initialised afresh every time.
    void BeforeServicesStart() override {
        KelvoPlugins::Inventory::Init();
        KelvoPlugins::Currency::Init();
    }

    static int Coins() { return KelvoPlugins::Currency::GetCurrency(CurrencyConstants::COINS_KEY); }
    static int Gems() { return KelvoPlugins::Currency::GetCurrency(CurrencyConstants::GEMS_KEY); }

    static KelvoPlugins::InventoryEntryPtr Entry(const QString& identifier) {
        const auto all = KelvoPlugins::Inventory::GetAllInventoryItems_Async().Result();
        return InventoryController::GetItemFromInventoryList(all.value(), identifier);
    }
};
