#!/usr/bin/env node
// Redraws the illustrations under assets/art.
'use strict';

const groups = 'avatars frames emoji shop medals result map movers characters dice boards pawns';
for (const group of groups.split(' ')) require(`./illustrations/${group}`);
