// The ladder, snakes and bunting around the result of a match.
'use strict';

const { at, line, moulded, placed, save, sparkle, times } = require('./svg');
const { ladder, snake } = require('./snakes');

const toy = moulded(3);
const FLAGS = ['#ff5a6a', '#ffa63c', '#ffe85a', '#5edc6a', '#45b4ff', '#a070ff', '#ff5a6a'];

save('result/ladder', 200, 460, placed(100, 450, 2, ladder([0, 0], [0, -220])));

save(
  'result/snake',
  240,
  360,
  snake({ path: [[150, 62], [96, 124], [150, 196], [92, 262], [128, 340]] }, 0),
  sparkle(40, 40, 16),
);

// A string that sags between two nails, and flags that hang from it.
const sag = (t) => [20 + 360 * t, 24 + 70 * 4 * t * (1 - t)];
const flag = (index, count) => {
  const t = (index + 0.5) / count;
  const [x, y] = sag(t);
  const tilt = (t - 0.5) * -26;
  return at(x, y - 2, placed(0, 0, 1, toy.path(`M-21 0L21 ${tilt / 3}L${tilt / 6} 48Z`, FLAGS[index % FLAGS.length])));
};
save(
  'result/ribbon',
  400,
  150,
  line(`M${sag(0).join(' ')}Q200 164 ${sag(1).join(' ')}`, '#7a4ad8', 5),
  times(7, (index) => flag(index, 7)),
  toy.circle(...sag(0), 8, '#ffd84a'),
  toy.circle(...sag(1), 8, '#ffd84a'),
);
