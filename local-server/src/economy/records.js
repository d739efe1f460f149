import { builtInBundleRecord } from '../tools/bundles.js';
import { imageRecord } from '../tools/pictures.js';
import { itemNamed } from './catalogue.js';

// The shapes in which the app reads items, currencies and rewards.

const CURRENCIES = {
  coin: { id: '1', title: 'Coins', art: 'currency/coin' },
  gem: { id: '2', title: 'Gems', art: 'currency/gem' },
};

export function categoryRecord(identifier, title = identifier) {
  return { identifier, title, detail: '' };
}

function currencyCategory(currency) {
  return categoryRecord(currency, CURRENCIES[currency].title);
}

function itemRecord(server, { id, identifier, title, art, isCurrency, category }) {
  const image = imageRecord(server, art);
  const asset = builtInBundleRecord(identifier);
  return { id, identifier, title, detail: '', is_currency: isCurrency ? 1 : 0, max_limit: 0, image, asset, category };
}

function currencyRecord(server, currency) {
  const category = currencyCategory(currency);
  return itemRecord(server, { ...CURRENCIES[currency], identifier: currency, isCurrency: true, category });
}

/** A cosmetic item as that player sees it; `amount` is its price. */
export function itemEntry(server, player, item) {
  const category = categoryRecord(item.category);
  return {
    equipped: player.equipped[item.category] === item.identifier,
    unlocked: player.owned.includes(item.identifier),
    id: item.id,
    amount: item.price,
    item: itemRecord(server, { ...item, art: `items/${item.identifier}`, category }),
    currency: currencyCategory(item.currency),
    category,
  };
}

/** Both balances, then everything that the player owns. */
export function ownedEntries(server, player) {
  const balances = Object.entries(player.balances).map(([currency, amount]) => {
    const item = currencyRecord(server, currency);
    return {
      equipped: false,
      unlocked: true,
      id: item.id,
      amount,
      item,
      currency: item.category,
      category: item.category,
    };
  });
  return [...balances, ...player.owned.map((identifier) => itemEntry(server, player, itemNamed(identifier)))];
}

export function equippedEntries(server, player) {
  return Object.values(player.equipped).map((identifier) => itemEntry(server, player, itemNamed(identifier)));
}

/** From amounts by currency, such as `{coin: 500, gem: 5}`. */
export function rewardRecords(server, amounts) {
  return Object.entries(amounts).map(([currency, amount]) => ({
    amount,
    inventory_item: currencyRecord(server, currency),
  }));
}
