import assert from 'node:assert/strict';
import test from 'node:test';
import { call, control, logIn, serverFor } from './support.js';

function plus(balances, rewards) {
  const sum = { ...balances };
  for (const { amount, inventory_item: item } of rewards) sum[item.identifier] += amount;
  return sum;
}

const coins = (amount) => [{ amount, inventory_item: { identifier: 'coin' } }];

test('an item is paid for once, only with enough money, and can be used only when owned', async (t) => {
  const server = await serverFor(t);
  const player = await logIn(server, 'a');
  const crown = (await player.get('inventory.unlockable_list')).find(({ item }) => item.identifier === 'crown.pawn');
  const unlock = async (path) => (await player.ask('GET', 'inventory.unlock', { path })).text;
  const equip = async () =>
    (await player.ask('POST', 'inventory.equip', { form: { inventory_item_identifier: 'crown.pawn' } })).text;

  await control(server, 'player', { id: player.id, coin: crown.amount - 1 });
  assert.deepEqual([await unlock(crown.id), await unlock('nothing'), await equip()], ['false', 'false', 'false']);

  await control(server, 'player', { id: player.id, coin: 2 * crown.amount, gem: 3 });
  assert.deepEqual([await unlock(crown.id), await unlock(crown.id), await equip()], ['true', 'false', 'true']);
  assert.deepEqual(await player.balances(), { coin: crown.amount, gem: 3 });

  const expected = ['crown.pawn', 'default.board', 'wooden.frame', 'plain.dice', 'mira.character'];
  const seenByOthers = (await (await logIn(server, 'b')).get('player.get_profile', player.id)).used_inventory;
  for (const list of [await player.get('inventory.equip_List'), seenByOthers]) {
    assert.deepEqual(
      list.map(({ item }) => item.identifier),
      expected,
    );
  }
});

test('a receipt pays what the catalogue shows, once, and ends the ads', async (t) => {
  const server = await serverFor(t);
  const [buyer, other] = [await logIn(server, 'a'), await logIn(server, 'b')];
  const pack = (await buyer.get('iap.iap_items')).find(({ category }) => category.identifier === 'bulk');
  const before = await buyer.balances();
  const report = (changes) =>
    call(server, 'POST', '/store/receipts', {
      form: { player: buyer.id, product: pack.identifier, receipt: 'r1', ...changes },
    });

  assert.deepEqual([(await report({ product: 'x' })).status, (await report({ receipt: '' })).status], [404, 400]);
  assert.deepEqual((await report()).body, { credited: true });
  assert.deepEqual((await report()).body, { credited: false });
  assert.deepEqual((await report({ player: other.id })).body, { credited: false });

  assert.deepEqual(await buyer.balances(), plus(before, pack.rewards));
  assert.deepEqual(
    [(await buyer.get('player.profile')).adfree, (await other.get('player.profile')).adfree],
    [true, false],
  );
});

test('the daily streak pays each listed day once and wraps after the seventh', async (t) => {
  const server = await serverFor(t);
  const player = await logIn(server, 'a');
  const streaks = [];

  for (const { rewards } of await player.get('rewards.daily_rewards_list')) {
    const before = await player.balances();
    const { data } = (await player.ask('POST', 'rewards.claim_daily')).body;
    assert.equal((await player.ask('POST', 'rewards.claim_daily')).status, 409);
    assert.deepEqual(await player.balances(), plus(before, rewards));
    assert.deepEqual((await player.get('rewards.get_rewards')).daily, data);
    assert.ok(Date.parse(data.next) > Date.now());
    streaks.push(data.streak);
    await control(server, 'player', { id: player.id, rewardsReady: true });
  }
  assert.deepEqual(streaks, [2, 3, 4, 5, 6, 7, 1]);
});

test('free coins and video coins pay what the constants say, and videos stop at the daily limit', async (t) => {
  const server = await serverFor(t);
  const player = await logIn(server, 'a');
  const { constants } = (await call(server, 'GET', '/all-v12.json')).body;
  const before = await player.balances();
  const claim = async (name) => (await player.ask('POST', `rewards.${name}`)).status;
  await control(server, 'ad-rule', { dailyRewardAdLimit: 2 });

  for (const name of ['claim_free', 'claim_ad_rewards'])
    assert.deepEqual([await claim(name), await claim(name)], [200, 409]);
  for (const status of [200, 409]) {
    await control(server, 'player', { id: player.id, rewardsReady: true });
    assert.equal(await claim('claim_ad_rewards'), status);
  }

  assert.equal((await player.get('rewards.get_rewards')).ad.today, 2);
  assert.deepEqual(await player.balances(), plus(before, coins(constants.free_coins + 2 * constants.ad_reward_amount)));
});

test('every picture of the shop and the daily board can be downloaded', async (t) => {
  const server = await serverFor(t);
  const player = await logIn(server, 'a');

  for (const offer of [...(await player.get('iap.iap_items')), ...(await player.get('rewards.daily_rewards_list'))]) {
    for (const { image } of [offer, ...offer.rewards.map((reward) => reward.inventory_item)]) {
      assert.match((await call(server, 'GET', image.file_url)).text, /<svg/, image.path);
    }
  }
});
