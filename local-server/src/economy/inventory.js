import { ITEMS, itemNamed } from './catalogue.js';
import { equippedEntries, itemEntry, ownedEntries } from './records.js';

/** The player's items: listing, buying and using them. */
export function attachInventory(server) {
  const { api, wallet, store } = server;

  api.get('/inventory', ({ player }) => ownedEntries(server, player));
  api.get('/inventory/equipped', ({ player }) => equippedEntries(server, player));
  api.get('/inventory/unlockable', ({ player }) => ITEMS.map((item) => itemEntry(server, player, item)));

  api.get('/inventory/unlock/:id', ({ player, params }) => {
    const item = ITEMS.find(({ id }) => id === params.id);
    if (!item || player.owned.includes(item.identifier) || !wallet.debit(player, item.currency, item.price))
      return false;
    player.owned.push(item.identifier);
    store.changed();
    return true;
  });

  api.post('/inventory/equip', ({ player, body }) => {
    const item = itemNamed(body.inventory_item_identifier);
    if (!item || !player.owned.includes(item.identifier)) return false;
    player.equipped[item.category] = item.identifier;
    store.changed();
    return true;
  });
}
