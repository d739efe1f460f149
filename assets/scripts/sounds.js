// Synthesises every sound of the game into assets/sounds. Run: node assets/scripts/sounds.js
const fs = require('fs');
const path = require('path');

const RATE = 22050;
const TAU = 2 * Math.PI;
const hz = (midiNote) => 440 * 2 ** ((midiNote - 69) / 12);

// A fixed seed keeps the files identical from run to run.
let seed = 7;
const noise = () => (seed = (seed * 16807) % 2147483647) / 1073741823.5 - 1;

// A voice is a list of partials: [frequency ratio, level, decay per second].
const marimba = [[1, 1, 9], [4, 0.25, 30], [9.2, 0.05, 60]];
const bell = [[1, 1, 5], [2, 0.35, 8], [3.01, 0.15, 12], [5.4, 0.05, 20]];
const horn = [[1, 1, 2.5], [2, 0.5, 3], [3, 0.28, 4], [4, 0.12, 6]];
const bass = [[1, 1, 4], [2, 0.35, 7], [3, 0.1, 10]];
const wood = [[1, 1, 55], [2.7, 0.4, 90]];

class Track {
  constructor(seconds) {
    this.samples = new Float64Array(Math.round(seconds * RATE));
  }

  // Whatever rings past the end wraps to the start, so that a loop has no seam.
  mix(start, seconds, sampleAt) {
    const first = Math.round(start * RATE);
    for (let i = 0; i < seconds * RATE; i++) {
      const t = i / RATE;
      const edges = Math.min(1, t / 0.003, (seconds - t) / 0.02);
      this.samples[(first + i) % this.samples.length] += sampleAt(t) * edges;
    }
    return this;
  }

  note(start, seconds, midiNote, voice, level = 1) {
    const partials = voice.filter(([ratio]) => ratio * hz(midiNote) < RATE / 2);
    return this.mix(start, seconds, (t) => level * partials.reduce(
      (sum, [ratio, gain, decay]) => sum + gain * Math.exp(-decay * t) * Math.sin(TAU * hz(midiNote) * ratio * t), 0));
  }

  run(start, gap, seconds, midiNotes, voice, level) {
    midiNotes.forEach((midiNote, i) => this.note(start + i * gap, seconds, midiNote, voice, level));
    return this;
  }

  glide(start, seconds, from, to, decay, wobble = 0) {
    let phase = 0;
    return this.mix(start, seconds, (t) => {
      phase += TAU * from * (to / from) ** (t / seconds) * (1 + wobble * Math.sin(TAU * 11 * t)) / RATE;
      return Math.exp(-decay * t) * Math.sin(phase);
    });
  }

  hiss(start, seconds, level, decay) {
    return this.mix(start, seconds, (t) => level * Math.exp(-decay * t) * noise());
  }

  wav(peak) {
    const scale = peak * 32767 / this.samples.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
    const file = Buffer.alloc(44 + 2 * this.samples.length);
    file.write('RIFF', 0);
    file.writeUInt32LE(file.length - 8, 4);
    file.write('WAVEfmt ', 8);
    [16, 0x10001 /* PCM, mono */, RATE, 2 * RATE, 0x100002 /* 2 bytes a frame, 16 bits */]
      .forEach((field, i) => file.writeUInt32LE(field, 16 + 4 * i));
    file.write('data', 36);
    file.writeUInt32LE(file.length - 44, 40);
    this.samples.forEach((sample, i) => file.writeInt16LE(Math.round(sample * scale), 44 + 2 * i));
    return file;
  }
}

function dice() {
  const track = new Track(0.7);
  [0, 0.07, 0.12, 0.2, 0.27, 0.36, 0.47, 0.56].forEach((start, i) => {
    const level = 1 - i * 0.08;
    track.note(start, 0.08, 81 + 5 * noise(), wood, level).hiss(start, 0.04, 0.35 * level, 110);
  });
  return track;
}

function music() {
  const eighth = 60 / 108 / 2;
  const [F, Dm, Bb, C] = [[41, 57, 60, 65], [38, 57, 62, 65], [46, 58, 62, 65], [36, 55, 60, 64]];
  const bars = [
    [F, [72, 0, 69, 72, 77, 0, 76, 77]], [Dm, [74, 0, 0, 69, 0, 72, 74, 0]],
    [Bb, [70, 0, 74, 77, 0, 74, 70, 0]], [C, [72, 0, 67, 0, 69, 70, 0, 0]],
    [F, [69, 0, 72, 77, 81, 0, 79, 77]], [Dm, [74, 0, 77, 0, 74, 72, 69, 0]],
    [C, [67, 69, 70, 0, 76, 0, 79, 0]], [F, [77, 0, 0, 72, 65, 0, 0, 0]],
    [Bb, [74, 0, 0, 77, 0, 0, 82, 0]], [F, [81, 0, 0, 77, 0, 0, 72, 0]],
    [C, [79, 0, 76, 0, 72, 74, 76, 0]], [Dm, [77, 0, 74, 0, 69, 0, 0, 0]],
    [Bb, [70, 74, 77, 0, 79, 77, 74, 0]], [F, [72, 0, 77, 0, 81, 0, 77, 0]],
    [C, [79, 0, 0, 76, 72, 0, 70, 0]], [C, [67, 0, 0, 0, 64, 67, 70, 0]],
  ];
  const track = new Track(bars.length * 8 * eighth);
  bars.forEach(([[root, ...chord], melody], bar) => melody.forEach((midiNote, step) => {
    const start = (bar * 8 + step + (step % 2) * 0.14) * eighth;
    if (midiNote) track.note(start, 0.7, midiNote, marimba, 0.6).note(start, 0.9, midiNote, bell, 0.12);
    if (step % 4 === 0) track.note(start, 0.6, step ? root + 7 : root, bass, 0.55);
    if (step % 4 === 2) track.run(start, 0.012, 0.4, chord, marimba, 0.17);
    if (step % 2) track.hiss(start, 0.06, 0.025, 60);
  }));
  return track;
}

const sounds = {
  step: [0.7, new Track(0.12).glide(0, 0.1, 380, 640, 32).note(0, 0.06, 76, wood, 0.4)],
  capture: [0.9, new Track(0.5).glide(0, 0.22, 260, 70, 12).hiss(0, 0.1, 0.5, 40).glide(0.06, 0.4, 900, 240, 7)],
  home: [0.85, new Track(1.1).run(0, 0.09, 0.7, [72, 76, 79, 84, 88], bell)],
  complete: [0.9, new Track(2.2).run(0, 0.14, 0.16, [67, 72, 76], horn).note(0.42, 0.26, 79, horn)
    .note(0.7, 0.14, 76, horn).run(0.84, 0.01, 1.3, [60, 72, 76, 79], horn, 0.55).run(0.9, 0.08, 0.8, [84, 88, 91, 96], bell, 0.3)],
  enter: [0.8, new Track(0.5).glide(0, 0.14, 300, 760, 8).note(0.11, 0.38, 79, marimba)],
  ladder: [0.8, new Track(1).run(0, 0.085, 0.38, [60, 64, 67, 69, 72, 76, 79, 84], marimba)],
  snake: [0.75, new Track(1).hiss(0, 0.4, 0.3, 6).glide(0.1, 0.88, 880, 170, 1.6, 0.06)],
  dice: [0.85, dice()],
  safe: [0.7, new Track(0.8).run(0, 0.1, 0.68, [81, 88], bell)],
  button: [0.6, new Track(0.08).glide(0, 0.07, 720, 480, 50)],
  coin: [0.7, new Track(0.42).run(0, 0.05, 0.36, [91, 98], bell)],
  music: [0.6, music()],
  // A carousel's card settling in the middle: a soft double tick.
  // The first turn of a match: a short rising call.
  start: [0.7, new Track(0.7).run(0, 0.11, 0.22, [67, 72], horn, 0.8).note(0.22, 0.45, 79, horn).note(0.22, 0.4, 91, bell, 0.2)],
  snap: [0.5, new Track(0.14).note(0, 0.06, 88, wood, 0.7).note(0.045, 0.08, 81, marimba, 0.5)],
};

const folder = path.join(__dirname, '..', 'sounds');
fs.mkdirSync(folder, { recursive: true });
for (const [name, [peak, track]] of Object.entries(sounds)) fs.writeFileSync(path.join(folder, `${name}.wav`), track.wav(peak));
