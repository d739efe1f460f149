import { fingerprint } from '../accounts/tokens.js';
import { HttpError, text } from '../core/http.js';
import { imageRecord } from '../tools/pictures.js';
import { categoryRecord, rewardRecords } from './records.js';

const CATEGORY_TITLES = { coin: 'Coins', gem: 'Gems', bulk: 'Bundles' };

const pack = (identifier, art, title, price, amounts) => ({
  identifier,
  category: identifier.split('.')[0],
  art: `shop/${art}`,
  title,
  price,
  amounts,
});

const PACKS = [
  pack('coin.small', 'coins-1', 'Pocket Coins', 0.99, { coin: 1000 }),
  pack('coin.medium', 'coins-2', 'Plenty of Coins', 2.99, { coin: 5000 }),
  pack('coin.large', 'coins-3', 'Loads of Coins', 9.99, { coin: 25000 }),
  pack('coin.huge', 'coins-4', 'Coin Fortune', 19.99, { coin: 75000 }),
  pack('gem.small', 'gems-1', 'Pocket Gems', 0.99, { gem: 50 }),
  pack('gem.medium', 'gems-2', 'Plenty of Gems', 3.99, { gem: 250 }),
  pack('gem.large', 'gems-3', 'Loads of Gems', 11.99, { gem: 1000 }),
  pack('gem.huge', 'gems-4', 'Gem Fortune', 24.99, { gem: 2500 }),
  pack('bulk.chest', 'bulk-chest', 'Treasure Chest', 4.99, { coin: 8000, gem: 150 }),
];

/** The shop's catalogue, and the two routes of the test store. */
export function attachShop(server) {
  const { app, api, players, wallet, store } = server;
  const receipts = store.table('receipts');

  api.get('/shop', () =>
    PACKS.map(({ identifier, title, art, category, amounts }) => ({
      identifier,
      active: 1,
      title,
      detail: '',
      type: 'consumable',
      validity: '',
      store: 'android',
      image: imageRecord(server, art),
      category: categoryRecord(category, CATEGORY_TITLES[category]),
      rewards: rewardRecords(server, amounts),
    })),
  );

  app.get('/store/products', (_, response) =>
    response.json(PACKS.map(({ identifier, title, price }) => ({ identifier, title, price, priceText: `$${price}` }))),
  );

  // The store repeats a report until it is answered, so a known receipt is a success that pays nothing.
  app.post('/store/receipts', ({ body }, response) => {
    const player = players.byId(body.player);
    const bought = PACKS.find(({ identifier }) => identifier === body.product);
    if (!text(body.receipt)) throw new HttpError(400, 'A receipt is required');
    if (!player || !bought) throw new HttpError(404, 'No such player or product');

    const key = fingerprint(body.receipt);
    const credited = !receipts[key];
    if (credited) {
      receipts[key] = bought.identifier;
      player.adfree = true;
      wallet.creditAll(player, bought.amounts);
    }
    response.json({ credited });
  });
}
