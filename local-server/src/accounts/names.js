const FIRST = `Amber Bold Brave Breezy Clever Cosmic Dandy Dizzy Frosty Fuzzy Happy Jolly Lucky Mango Merry Misty Nimble
  Peppy Plucky Rapid Rosy Snappy Sunny Swift Witty Zesty`.split(/\s+/);
const SECOND = `Badger Bison Cobra Crane Dingo Falcon Finch Gecko Heron Koala Lemur Llama Lynx Moose Newt Otter Panda
  Puffin Quail Raven Robin Seal Tiger Toucan Wren Yak`.split(/\s+/);

export function inventName(random) {
  return `${random.pick(FIRST)} ${random.pick(SECOND)}`;
}
