import { unixTime } from '../core/http.js';
import { bundleRecord, POPUP_BUNDLE } from '../tools/bundles.js';
import { DICE_TUNING, XP_FOR_LEVEL } from './defaults.js';
import { linksOf } from './links.js';

const HOME_POPUP = 0;
const POPUP_PERCENTAGE = 10;

const PAGES = {
  '/': 'Pexaro: Ludo and Snakes & Ladders.\n\nThis is the local server, which stands in for the online services.',
  '/play': 'To follow a Pexaro link, start the game with it:\n\n    ./run LINK',
  '/about': 'Pexaro is made by Kelvo Games.',
  '/feedback': 'The feedback group is not part of the local server.',
  '/games': 'More games by Kelvo Games are not listed on the local server.',
  '/privacy':
    'Pexaro privacy policy\n\n' +
    'This server runs on your own machine and sends nothing anywhere else. It keeps your name, avatar, country, ' +
    'balances, items, friends and match statistics in one file. Deleting your account in the settings erases them.',
};

/** What the app reads before and beside its login: configuration, lookups, remote values and a few pages. */
export function attachDocuments(server) {
  const { app, settings, controls } = server;
  const popup = (showPercentage, PopupType = HOME_POPUP) => ({
    title: 'Daily gifts',
    PopupType,
    assetBundle: bundleRecord(server, POPUP_BUNDLE),
    showPercentage,
  });
  // A popup that comes by chance would make tests flaky, so a test has to ask for it.
  let popups = () => (server.options.testControls ? [] : [popup(POPUP_PERCENTAGE)]);
  const replacedValues = {};

  app.get('/all-v12.json', (_, response) =>
    response.json({
      constants: {
        app_share_link: `${server.url}/play`,
        rating_rule_from_server: `${server.url}/review-rule.json`,
        ...settings.constants,
      },
      version: settings.version,
      links: linksOf(server.url),
      xp_for_level: XP_FOR_LEVEL,
    }),
  );
  app.get('/remote-values', (_, response) =>
    response.json({
      ad_rule: JSON.stringify(settings['ad-rule']),
      DiceData: JSON.stringify(DICE_TUNING),
      game_popups: JSON.stringify(popups()),
      ...replacedValues,
    }),
  );
  app.get('/review-rule.json', (_, response) => response.json(settings['review-rule']));
  app.get('/consent', (_, response) => response.json(settings.consent));
  app.get('/country', (_, response) => response.type('text').send('IN'));
  app.get('/time', (_, response) => response.type('text').send(String(unixTime())));
  for (const [path, page] of Object.entries(PAGES)) app.get(path, (_, response) => response.type('text').send(page));

  for (const name of Object.keys(settings)) {
    controls.add(name, (changes) => {
      merge(settings[name], changes);
      server.events.emit('settingChanged', name);
      return settings[name];
    });
  }
  controls.add('remote-values', (texts) => Object.assign(replacedValues, texts));
  controls.add('popup', ({ showPercentage = 100, PopupType }) => {
    popups = () => [popup(showPercentage, PopupType)];
  });
}

function merge(target, changes) {
  for (const [key, value] of Object.entries(changes)) {
    if (!Object.hasOwn(target, key)) continue;
    target[key] = target[key]?.constructor === Object && value ? merge(target[key], value) : value;
  }
  return target;
}
