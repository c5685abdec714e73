// Starts the calculator in the page, and keeps the site's files for offline use.
'use strict';

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');

VarnodelWeb.run(() => createVarnodel());
