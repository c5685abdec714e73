// One behaviour table of tests/contract/behaviour (the file named on the command line) in a
// desktop browser, in one browser session: each case on a fresh start of the calculator.
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {after, before, describe, it} from 'node:test';

import {behaviourNames, readBehaviourTable, WebBehaviour} from './lib/behaviour.mjs';
import {openSite} from './lib/harness.mjs';

const tableFile = process.argv[2];
const names = behaviourNames(process.env.VARNODEL_RESOURCE_HEADER);
const table = readBehaviourTable(tableFile, names);
const vocabulary = {...JSON.parse(readFileSync(process.env.VARNODEL_BEHAVIOUR_TEMPLATES, 'utf8')),
  names};

describe(`the behaviour table ${path.basename(tableFile)} in a desktop browser`, () => {
  let session;
  let behaviour;

  before(async () => {
    session = await openSite();
    behaviour = new WebBehaviour(session.page, session.url, vocabulary);
  });
  after(async () => session.close());

  for (const c of table.cases.filter((c) => !c.notOn.includes('web'))) {
    it(c.name, async () => behaviour.runCase(c, table.file));
  }
});
