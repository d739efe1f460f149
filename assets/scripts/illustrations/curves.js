// Smooth curves through [x, y] points.
'use strict';

const { times } = require('./svg');

const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);
const heading = (from, to) => (Math.atan2(to[1] - from[1], to[0] - from[0]) * 180) / Math.PI;
const distanceTo = (points, point) => Math.min(...points.map((other) => distance(other, point)));
const shifted = (points, dx, dy) => points.map(([x, y]) => [x + dx, y + dy]);

/** A Catmull-Rom curve through the points, as `steps` samples for each span. */
function smooth(points, steps = 8) {
  const spans = points.slice(1).map((c, index) => {
    const [a, b, d] = [points[index - 1] ?? points[index], points[index], points[index + 2] ?? c];
    return times(steps, (step) => {
      const t = step / steps;
      return times(
        2,
        (k) =>
          b[k] +
          (t * (c[k] - a[k] + t * (2 * a[k] - 5 * b[k] + 4 * c[k] - d[k] + t * (3 * (b[k] - c[k]) + d[k] - a[k])))) / 2,
      );
    });
  });
  return [...spans.flat(), points.at(-1)];
}

/** Evenly spaced stations along a polyline: the point, its heading and the fraction travelled. */
function stations(points, spacing) {
  const reached = [0];
  points.slice(1).forEach((point, index) => reached.push(reached[index] + distance(points[index], point)));
  const count = Math.round(reached.at(-1) / spacing);
  return times(count + 1, (index) => {
    const travelled = reached.at(-1) * (index / count);
    const next = Math.max(
      1,
      reached.findIndex((length) => length >= travelled),
    );
    const [from, to] = [points[next - 1], points[next]];
    const part = (travelled - reached[next - 1]) / (reached[next] - reached[next - 1]);
    return {
      point: times(2, (k) => from[k] + (to[k] - from[k]) * part),
      angle: heading(from, to),
      fraction: index / count,
    };
  });
}

module.exports = { distance, heading, distanceTo, shifted, smooth, stations };
