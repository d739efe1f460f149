// The adventure characters: a portrait, a full figure and a sheet of poses for each.
'use strict';

const {
  INK,
  WHITE,
  at,
  circle,
  dark,
  ellipse,
  gloss,
  line,
  mirrored,
  moulded,
  path,
  placed,
  rect,
  save,
  saveIcon,
  scaled,
  shadow,
  stroke,
  turned,
  vertical,
} = require('./svg');
const { backdrop, cheeks, eye, grin, happyEye, shoulders } = require('./faces');

const toy = moulded(4);
const GOLD = '#ffc628';

const eyeFor = (mood, x, y) => (mood === 'blink' ? happyEye(x, y) : eye(x, y, mood === 'startled' ? 1.35 : 1.15));
const mouthFor = (mood, x, y, size) => (mood === 'startled' ? ellipse(x, y + 9, 9, 11, '#7a1638') : grin(x, y, size));

// A character has a head (centred on the origin) and a body (standing on the origin) for each facing; the side view looks right.
// `behind` is whatever the limbs pass in front of.
const mira = (() => {
  const [SKIN, HAIR, HAT, SHIRT, PACK] = ['#ffc496', '#8a4028', '#f7e6b8', '#18bfae', '#f57a34'];
  const hat = [
    toy.path('M-58-34C-60-104 60-104 58-34Z', HAT),
    path('M-56-54Q0-66 56-54L57-38H-57Z', '#0f9a94'),
    at(34, -54, turned(28, toy.path('M0 0C-18-18-10-44 2-54C14-40 16-16 0 0Z', '#ff5c8a')), toy.circle(0, 0, 9, GOLD)),
    toy.path('M-86-26Q-70-50 0-48T86-26Q80-16 62-22Q0-38-62-22Q-80-16-86-26Z', HAT),
    gloss('M-38-68q8-11 22-13', 5),
  ];
  const plait = [toy.path('M54 20C92 14 98 56 84 78C62 74 48 50 54 20Z', HAIR), toy.circle(62, 24, 9, GOLD)];
  const torso = (half) => [
    toy.path(`M${-half}-56H${half}V-32H${-half}Z`, '#b8804a'),
    toy.path(`M${-half}-52V-80Q${-half}-102 0-102T${half}-80V-52Z`, SHIRT),
    line(`M${-half}-52H${half}`, '#6e3a2c', 7),
  ];
  return {
    colours: { backdrop: '#ffb030', chest: SHIRT, arm: SKIN, hand: SKIN, leg: SKIN, foot: '#8a4a2c' },
    collar: toy.path('M-34 60H34Q24 88 0 102Q-24 88-34 60Z', '#f5454f'),
    head: {
      front: (mood) => [
        mirrored(plait),
        toy.ellipse(0, 4, 65, 59, SKIN),
        toy.path('M-66 14C-78-70 78-70 66 14C54 0 34-8 22-26C4-10-44-12-66 14Z', HAIR),
        hat,
        cheeks(42, 32),
        eyeFor(mood, -26, 13),
        eyeFor(mood, 26, 13),
        mirrored(line('M34 6l8-4', INK, 3.5)),
        mouthFor(mood, 0, 35, 0.85),
      ],
      side: (mood) => [
        scaled([-1, 1], at(-8, 0, plait)),
        toy.circle(63, 22, 9, SKIN),
        toy.ellipse(2, 4, 62, 59, SKIN),
        toy.path('M-34 54C-96 10-60-64 20-52Q60-44 62-12C40-20 22-16 2-10C-4 14-12 42-34 54Z', HAIR),
        toy.circle(-10, 20, 11, SKIN),
        hat,
        circle(14, 33, 8, '#ff5c7c', { opacity: 0.4 }),
        eyeFor(mood, 36, 11),
        mouthFor(mood, 35, 34, 0.55),
      ],
      back: () => [
        toy.ellipse(0, 4, 66, 58, HAIR),
        line('M0-20V58M-10 14Q-28 30-48 28M10 14Q28 30 48 28', dark(HAIR, 0.35), 3.5),
        mirrored(plait),
        hat,
      ],
    },
    body: {
      front: [
        torso(26),
        mirrored(line('M17-96v40', PACK, 6)),
        toy.path('M-18-100H18L0-74Z', '#f5454f'),
        toy.rect(-7, -58, 14, 12, 3, GOLD),
      ],
      side: torso(21),
      back: [
        torso(26),
        toy.rect(-25, -96, 50, 52, 14, PACK),
        toy.rect(-15, -70, 30, 19, 6, '#ffa85a'),
        circle(0, -65, 3, '#6e3a2c'),
      ],
    },
    behind: { side: [toy.rect(-46, -96, 32, 50, 12, PACK), toy.circle(-33, -98, 11, '#6ac84a')] },
  };
})();

const bolt = (() => {
  const [SHELL, STEEL, TRIM, LAMP] = ['#4ab4ff', '#c4cdea', '#ff8a2e', '#7dfcff'];
  const shell = (half) => [
    toy.tube('M0-54v-18', 5, STEEL),
    toy.path('M6-108L-14-82H-2L-6-64L16-92H4Z', GOLD),
    toy.rect(-half, -54, 2 * half, 114, 42, SHELL),
    gloss(`M${14 - half}-18q4-20 24-24`, 5),
  ];
  const ears = mirrored(toy.rect(60, -16, 24, 44, 11, TRIM));
  const lamp = (mood, x) =>
    mood === 'blink'
      ? happyEye(x, 0, LAMP)
      : [ellipse(x, -2, 11, mood === 'startled' ? 18 : 15, LAMP), circle(x - 3, -8, 4, WHITE)];
  const voice = (mood, x, half) =>
    mood === 'startled'
      ? circle(x, 28, 7, 'none', stroke(LAMP, 4))
      : line(`M${x - half} 24q${half} 13 ${2 * half} 0`, LAMP, 5);
  const visor = vertical('#1d2458', '#2c4494');
  const torso = (half) => toy.rect(-half, -102, 2 * half, 68, 19, SHELL);
  return {
    colours: { backdrop: '#9a66ff', chest: SHELL, arm: STEEL, hand: TRIM, leg: STEEL, foot: TRIM },
    collar: [toy.rect(-24, 52, 48, 20, 8, STEEL), toy.circle(0, 98, 16, GOLD)],
    head: {
      front: (mood) => [
        ears,
        shell(70),
        rect(-54, -30, 108, 74, 29, visor, stroke(WHITE, 4)),
        lamp(mood, -24),
        lamp(mood, 24),
        voice(mood, 0, 13),
      ],
      side: (mood) => [
        shell(63),
        rect(8, -30, 58, 74, 24, visor, stroke(WHITE, 4)),
        lamp(mood, 40),
        voice(mood, 44, 8),
        toy.circle(-24, 8, 22, TRIM),
        toy.circle(-24, 8, 9, STEEL),
      ],
      back: () => [
        ears,
        shell(70),
        toy.rect(-34, -16, 68, 50, 12, STEEL),
        line('M-19-3h38M-19 9h38M-19 21h38', '#6a6ca0', 5),
      ],
    },
    body: {
      front: [torso(30), toy.rect(-19, -86, 38, 38, 11, '#eef4ff'), toy.circle(0, -67, 10, GOLD)],
      side: torso(24),
      back: [
        torso(30),
        mirrored(toy.path('M6-48h16l3 11H3Z', STEEL), toy.rect(2, -94, 24, 48, 12, '#f5454f'), gloss('M11-84v14', 4)),
      ],
    },
    behind: { side: [toy.path('M-42-48h16l3 11h-22Z', STEEL), toy.rect(-47, -94, 26, 48, 12, '#f5454f')] },
  };
})();

const finn = (() => {
  const [FUR, CREAM, PAW, SCARF] = ['#ff8a2a', '#fff6e6', '#6a3a3c', '#3fbf52'];
  const ear = (inner) => [
    toy.path('M12-46Q34-92 64-100Q82-60 62-18Z', FUR),
    path('M44-89Q54-97 63-98Q69-84 70-72Z', PAW),
    inner && path('M32-48Q42-68 56-74Q64-56 58-36Z', CREAM),
  ];
  const skull = toy.path(
    'M0-56C44-56 64-30 68 4L86 18L72 26L78 38C56 52 30 62 0 62S-56 52-78 38L-72 26L-86 18L-68 4C-64-30-44-56 0-56Z',
    FUR,
  );
  const tail = [
    toy.path('M0 0C30 14 78 0 70-68C40-62 34-26 0-18Z', FUR),
    path('M68-65Q52-61 42-47L53-47L54-35L63-41L68-33Q70-48 68-65Z', CREAM),
  ];
  const torso = (half) =>
    toy.path(
      `M0-104C${half}-104 ${half + 4}-64 ${half}-46Q${half - 4}-32 0-32T${-half}-46C${-half - 4}-64 ${-half}-104 0-104Z`,
      FUR,
    );
  const scarf = toy.tube('M-21-96Q0-86 21-96', 10, SCARF);
  return {
    colours: { backdrop: '#2cc4e8', chest: FUR, arm: FUR, hand: PAW, leg: FUR, foot: PAW },
    collar: [
      ellipse(0, 102, 32, 24, CREAM),
      toy.rect(18, 70, 24, 42, 7, SCARF),
      toy.tube('M-42 62Q0 88 42 62', 16, SCARF),
    ],
    head: {
      front: (mood) => [
        mirrored(ear(true)),
        skull,
        path('M0 26C-14 22-24 6-66 16L-74 37C-54 50-30 60 0 60S54 50 74 37L66 16C24 6 14 22 0 26Z', CREAM),
        cheeks(48, 28),
        eyeFor(mood, -28, 0),
        eyeFor(mood, 28, 0),
        mirrored(ellipse(30, -26, 8, 5, CREAM)),
        mouthFor(mood, 0, 36, 0.75),
        toy.ellipse(0, 24, 10, 7, PAW),
      ],
      side: (mood) => [
        at(-26, 2, ear(false)),
        toy.path(
          'M0-56C36-56 52-30 58-4Q70 10 90 12C88 46 44 62 0 62Q-44 58-70 38L-62 26L-74 16L-60 4C-58-34-36-56 0-56Z',
          FUR,
        ),
        path('M87 19C78 48 40 60 0 60Q-30 57-48 48C-30 8 14 14 40 22Q66 26 87 19Z', CREAM),
        at(14, 2, scaled([-1, 1], ear(true))),
        circle(8, 32, 9, '#ff5c7c', { opacity: 0.35 }),
        eyeFor(mood, 28, -2),
        mouthFor(mood, 48, 34, 0.6),
        toy.ellipse(88, 13, 9, 8, PAW),
      ],
      back: () => [mirrored(ear(false)), skull, line('M-14-26l4 14M14-26l-4 14M0-32v20', dark(FUR, 0.2), 4)],
    },
    body: {
      front: [torso(27), ellipse(0, -59, 16, 21, CREAM), toy.rect(8, -92, 13, 28, 4, SCARF), scarf],
      side: [torso(23), ellipse(11, -60, 10, 19, CREAM), toy.path('M-16-96L-48-92L-42-78Z', SCARF), scarf],
      back: [torso(27), scarf, at(-4, -36, scaled(0.9, tail))],
    },
    behind: { front: at(12, -38, tail), side: at(-12, -40, scaled([-1, 1], tail)) },
  };
})();

// Each pair is [left, right]. Seen from the front or back, `arms` are degrees outwards and `lifts` raise the feet;
// seen from the side, `swing` and `stride` are degrees forwards for the [far, near] limb.
const POSES = {
  idle: { arms: [22, 22], lifts: [0, 0], swing: [-10, 6], stride: [8, -6] },
  blink: { arms: [26, 26], lifts: [0, 0], swing: [-10, 6], stride: [8, -6], mood: 'blink' },
  walkLeft: { arms: [16, 48], lifts: [13, 0], swing: [-50, 50], stride: [34, -34], tilt: -4 },
  walkRight: { arms: [48, 16], lifts: [0, 13], swing: [50, -50], stride: [-34, 34], tilt: 4 },
  climbLeft: { arms: [128, 66], lifts: [0, 17], swing: [112, 64], stride: [0, 60], tilt: 4 },
  climbRight: { arms: [66, 128], lifts: [17, 0], swing: [64, 104], stride: [60, 0], tilt: -4 },
  fall: { arms: [112, 112], lifts: [9, 9], swing: [100, -96], stride: [56, 26], splay: 26, mood: 'startled' },
};
const WAVING = { arms: [24, 118], lifts: [0, 0], tilt: -5 };

function figure({ colours, head, body, behind }, facing, pose) {
  const arm = (x, angle) =>
    at(x, -84, turned(angle, toy.tube('M0 0v30', 11, colours.arm), toy.circle(0, 34, 10, colours.hand)));
  const leg = (x, lift, angle, toe) =>
    at(
      x,
      -42 - lift,
      turned(
        angle,
        toy.tube('M0 0v26', 13, colours.leg),
        toy.path(`M-12 40V31Q-12 22 0 22T${toe} 35V40Z`, colours.foot),
      ),
    );
  const face = placed(0, -144, 0.8, turned(pose.tilt ?? 0, head[facing](pose.mood)));
  if (facing === 'side') {
    const legs = pose.stride.map((angle) => leg(0, 0, -angle, 21));
    return [behind.side, arm(2, -pose.swing[0]), legs, body.side, face, arm(-2, -pose.swing[1])];
  }
  const bothSides = (limb) => [scaled([-1, 1], limb(0)), limb(1)];
  const legs = bothSides((side) => leg(14, pose.lifts[side], -(pose.splay ?? 0), 15));
  const arms = bothSides((side) => arm(27, -pose.arms[side]));
  return [behind[facing], legs, body[facing], face, arms];
}

const FRAME = 256;
const FEET = 244;
const FACINGS = ['front', 'side', 'back'];

for (const [name, character] of Object.entries({ mira, bolt, finn })) {
  const poses = Object.values(POSES);
  const frames = FACINGS.map((facing, row) =>
    poses.map((pose, column) => at((column + 0.5) * FRAME, row * FRAME + FEET, figure(character, facing, pose))),
  );
  save(`adventure/${name}-poses`, poses.length * FRAME, FACINGS.length * FRAME, frames);
  save(
    `adventure/${name}-figure`,
    FRAME,
    FRAME,
    at(FRAME / 2, FEET - 4, shadow(0, 0, 64, 14), figure(character, 'front', WAVING)),
  );
  saveIcon(
    `items/${name}.character`,
    backdrop(character.colours.backdrop),
    shoulders(character.colours.chest),
    character.collar,
    at(0, 4, character.head.front()),
  );
}
