import { readFileSync } from 'node:fs';

/** The game kinds, by their numbers on the wire. */
export const GameKind = Object.freeze({ SnakeClassic: 3, Ludo: 4, SnakeAdventure: 5 });

const table = JSON.parse(readFileSync(new URL('../../../assets/boards.json', import.meta.url), 'utf8'));

const boards = new Map(
  Object.entries(GameKind).map(([name, kind]) => [
    kind,
    { ...table[name], kind, pawns: kind === GameKind.Ludo ? 4 : 2 },
  ]),
);

/** The board that a game kind is played on, or undefined for an unknown kind. */
export const boardFor = (kind) => boards.get(kind);
