#!/usr/bin/env node
// Redraws the illustrations under assets/art.
'use strict';

for (const group of ['avatars', 'frames', 'emoji', 'shop', 'medals', 'map', 'movers', 'characters', 'dice'])
  require(`./illustrations/${group}`);
