// The six appearances at 1024 px: plain bar, pills, justified pills, stacked
// pills, tabs and justified tabs, with the default radius 4 and spacing 2.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { boxes, closeAll, launchBrowser, openPage, publishBar, screenshotPath, serve, style, temporarySite } from './support.mjs';

const links = '#Lumivex1 .navbar-nav > li > a';
let site, server, browser;
const addresses = [];

before(async () => {
  site = temporarySite();
  for (let appearance = 0; appearance <= 5; ++appearance)
    addresses.push(publishBar(site, `appearance-${appearance}`, { m_nAppearance: appearance }));
  server = await serve(site);
  browser = await launchBrowser();
});

after(() => closeAll(browser, server, site));

async function open(appearance) {
  const page = await openPage(browser, server.origin, addresses[appearance], 1024);
  await page.screenshot({ path: screenshotPath(`appearance-${appearance}-1024`) });
  return page;
}

const gaps = (row) => row.slice(1).map((box, i) => Math.round(box.left - row[i].right));
const radii = (page, selector) => Promise.all(['borderTopLeftRadius', 'borderTopRightRadius', 'borderBottomRightRadius', 'borderBottomLeftRadius']
  .map((corner) => style(page, selector, corner)));

test('0 default: one bar with rounded corners, buttons side by side without gaps', async () => {
  const page = await open(0);
  const row = await boxes(page, links);
  assert.ok(row.every((b) => b.top === row[0].top));
  assert.deepEqual(gaps(row), [0, 0, 0, 0]);
  assert.equal(await style(page, '#Lumivex1', 'borderTopLeftRadius'), '4px');
  assert.equal(await style(page, '#Lumivex1', 'backgroundColor'), 'rgb(62, 125, 189)');
  await page.close();
});

test('1 pills: rounded buttons 2 px apart', async () => {
  const page = await open(1);
  const row = await boxes(page, links);
  assert.ok(row.every((b) => b.top === row[0].top));
  assert.deepEqual(gaps(row), [2, 2, 2, 2]);
  assert.deepEqual(await radii(page, `${links}`), ['4px', '4px', '4px', '4px']);
  await page.close();
});

for (const appearance of [2, 5]) {
  test(`${appearance} ${appearance === 2 ? 'pills' : 'tabs'} justified: the buttons fill the bar's width together`, async (t) => {
    const page = await open(appearance);
    const row = await boxes(page, links);
    const [list] = await boxes(page, '#Lumivex1 .navbar-nav');
    assert.ok(row.every((b) => b.top === row[0].top));
    assert.ok(Math.abs(row[0].left - list.left) <= 1, 'the first button starts at the left edge');
    // The last button's link keeps its right margin (the spacing) inside the row.
    assert.ok(Math.abs(list.right - row[4].right - 2) <= 1, `the last button ends at the right edge (${row[4].right} of ${list.right})`);
    assert.deepEqual(gaps(row), [2, 2, 2, 2]);
    // The table layout shares the width out by the texts' widths: the
    // buttons are about, not exactly, equal.
    const widths = row.map((b) => Math.round(b.width));
    t.diagnostic(`button widths ${widths.join(', ')} px`);
    assert.ok(Math.max(...widths) - Math.min(...widths) < 0.5 * Math.max(...widths), `widths ${widths}`);
    const expected = appearance === 2 ? ['4px', '4px', '4px', '4px'] : ['4px', '4px', '0px', '0px'];
    assert.deepEqual(await radii(page, `${links}`), expected);
    await page.close();
  });
}

test('3 pills stacked: buttons one under another, 2 px apart, the caret on the right', async () => {
  const page = await open(3);
  const column = await boxes(page, links);
  for (let i = 1; i < column.length; ++i) {
    assert.equal(Math.round(column[i].left), Math.round(column[0].left));
    assert.equal(Math.round(column[i].top - column[i - 1].bottom), 2);
  }
  const carets = await boxes(page, '#Lumivex1 .navbar-nav > li > a > .caret');
  assert.equal(carets.length, 5);
  carets.forEach((caret, i) => {
    // Inset by the right padding (15 px) and the 1 px border.
    assert.ok(Math.abs(column[i].right - caret.right - 16) <= 1, `caret ${i} at ${caret.right} of ${column[i].right}`);
  });
  await page.close();
});

test('4 tabs: buttons with rounded upper corners, 2 px apart, over a line in the active border colour', async () => {
  const page = await open(4);
  const row = await boxes(page, links);
  assert.ok(row.every((b) => b.top === row[0].top));
  assert.deepEqual(gaps(row), [2, 2, 2, 2]);
  assert.deepEqual(await radii(page, `${links}`), ['4px', '4px', '0px', '0px']);
  assert.equal(await style(page, '#Lumivex1 .navbar-nav', 'borderBottomColor'), 'rgb(49, 100, 151)');
  assert.equal(await style(page, '#Lumivex1 .navbar-nav', 'borderBottomWidth'), '1px');
  await page.close();
});
