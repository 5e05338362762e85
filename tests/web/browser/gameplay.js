// Playing the built page from a test: opening it until the program ticks,
// the menu through the keyboard, and watching the game's state closely.
'use strict';

const harness = require('./harness');

// A page of the built site on the isolated server, the program ticking.
async function openGame({browser, servers}, {setup, query = ''} = {}) {
  const {url} = await servers.get('isolated');
  const tab = await harness.openPage(browser, {setup});
  await tab.page.goto(url + query);
  await harness.waitForState(tab.page, (s) => s.Tick > 0, 'the program to tick');
  return {...tab, url: url + query};
}

// A menu command by its keys, as a player types it: Alt+LETTER opens the
// menu, ITEM picks the command.
async function menu(page, letter, item) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(letter);
  await page.keyboard.up('Alt');
  await harness.sleep(100);
  await page.keyboard.press(item);
}

// Game > New, once the page has the keyboard; resolves the game's state once
// the new game is under way (it holds still for a moment after the menu closes).
async function startGame(page) {
  await page.click('#canvas');
  await menu(page, 'g', 'n');
  const start = await harness.waitForState(page, (s) => s.Game.Status === 0 &&
      s.Game.Lives === 3, 'a new game');
  return harness.waitForState(page, (s) => s.Tick > start.Tick + 10, 'the game to run');
}

// Starts taking the game's state every few milliseconds in the page;
// stopSampling(page) returns the states taken (and fails on a state that
// could not be read).
function startSampling(page) {
  return page.evaluate(() => {
    self.__states = [];
    self.__sampleError = null;
    self.__sampler = setInterval(() => {
      try {
        self.__states.push(self.zorvitesState());
      } catch (error) {
        self.__sampleError = String(error);
      }
    }, 4);
  });
}

async function stopSampling(page) {
  const {states, error} = await page.evaluate(() => {
    clearInterval(self.__sampler);
    return {states: self.__states, error: self.__sampleError};
  });
  if (error) throw new Error(`the game state could not be read: ${error}`);
  return states;
}

module.exports = {openGame, menu, startGame, startSampling, stopSampling};
