// Serves the site on localhost and prints its address: node serve.mjs [SITE_DIR] [PORT]
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {serveSite} from './lib/server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = process.argv[2] || path.join(here, '..', '..', 'build-web', 'site');
const {url} = await serveSite(root, Number(process.argv[3] || 8080));
console.log(`Varnodel: ${url}  (Ctrl+C で終了 / Ctrl+C to stop)`);
