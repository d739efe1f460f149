// The seats' colours, as in the app's theme.
'use strict';

module.exports = { SEATS: { red: '#f4505b', green: '#3fc04a', yellow: '#ffc226', blue: '#2f95f5' } };
