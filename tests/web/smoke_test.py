#!/usr/bin/python3
"""The web build in headless Chromium: the page loads, wins level 1 through an automation script
(its dump says won, and the record holds the next level), keeps the record in the browser's
storage, and after a new load of the page in the same browser profile reads it back.
Keeps a screenshot of the won level in the work folder."""
import json
import pathlib
import sys

from browser import Browser, BrowserError, PageServer, test_arguments

DUMP = "WATERSORT_DUMP "
STORED = "[Storage] data folder kept in the browser storage"


def dump_of(browser):
    return json.loads(browser.wait_for_console(DUMP, timeout=120)[len(DUMP):])


def check(condition, what, failures):
    print(("ok: " if condition else "FAILED: ") + what)
    if not condition:
        failures.append(what)


def main():
    args, work = test_arguments()
    if not (pathlib.Path(args.page_folder) / "watersort.html").exists():
        print(f"FAILED: no page in {args.page_folder}")
        return 1

    failures = []
    server = PageServer(args.page_folder, args.scripts)
    browser = Browser(work / "profile")
    try:
        browser.navigate(server.url("watersort.html?script=tests/win_level_1.txt&lang=English"))
        won = dump_of(browser)
        browser.screenshot(work / "level1_won.png")
        (work / "won.json").write_text(json.dumps(won, indent=2, ensure_ascii=False))
        wins = [entry for entry in won["analytics"] if entry.get("report") == "OnLevelWin"]
        check([entry.get("levelId") for entry in wins] == ["1"], "level 1 was won, once", failures)
        check(won["record"]["CurLevelIndex"] == 1, "the record moved on to level 2", failures)
        browser.wait_for_console(STORED, timeout=30)
        files = browser.evaluate("Module.watersortDataFiles()")
        check(any(f.endswith("/Save/SaveData.sav") for f in files), "the save file is in the data folder", failures)
        check(browser.wait_for_console("WATERSORT_END ", timeout=30) == "WATERSORT_END 0",
              "the script finished with status 0", failures)

        # In Chinese this time: the page font holds the characters of both languages.
        browser.navigate(server.url("watersort.html?script=tests/after_reload.txt"))
        reloaded = dump_of(browser)
        browser.screenshot(work / "reloaded.png")
        (work / "reloaded.json").write_text(json.dumps(reloaded, indent=2, ensure_ascii=False))
        check(reloaded["record"]["CurLevelIndex"] == 1, "after the reload the record still holds level 2",
              failures)
        check(reloaded["level"]["index"] == 1, "after the reload the game opens level 2", failures)
    except (BrowserError, KeyError) as error:
        failures.append(str(error))
        print(f"FAILED: {error}")
        print("\n".join(browser.console[-60:]))
    finally:
        browser.close()
        server.close()
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed (screenshots in {work})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
