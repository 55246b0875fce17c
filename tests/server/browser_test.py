"""The page in a real browser: Debian's chromium, headless, driven through
chromium-driver by selenium. A teacher fills the form, sees the count line
follow, sees page 1 and turns the page, downloads the PDF and finds in its
text every card of the same set made by the command line; the link of the
set opens the same form again; a title and today's date give the command
line's PDF of that day; mixed kinds ticked in their boxes and the exam's
answer give the command line's PDF, the exam's choice off where the kinds
have no one number; the page in English gives the command line's English
PDF; without JavaScript the form still gives the PDF, of a mix too. Skipped (77) where chromium, its driver or selenium are missing.

Usage: browser_test.py QUADCARDS_BINARY
"""

import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse

from serving import SKIPPED, Serving, fetch

CHROMIUM = shutil.which("chromium")
DRIVER = shutil.which("chromedriver")
try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError:
    webdriver = None

if webdriver is None or CHROMIUM is None or DRIVER is None:
    missing = [name for name, there in (("chromium", CHROMIUM), ("chromium-driver", DRIVER),
                                        ("python3-selenium", webdriver)) if there is None]
    print("SKIPPED: no %s here to drive the page in a browser" % ", ".join(missing))
    sys.exit(SKIPPED)

PROGRAM = sys.argv[1]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def browser(folder, script=True):
    """A headless chromium with a profile and downloads in `folder`, asking
    for Russian pages, which reaches nothing but loopback: every other
    address goes to a proxy where nothing listens, and its background
    services are off."""
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-dev-shm-usage", "--no-first-run", "--no-default-browser-check",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-extensions", "--disable-default-apps",
                     "--proxy-server=http://127.0.0.1:9", "--window-size=1280,1024",
                     "--user-data-dir=" + os.path.join(folder, "profile")):
        options.add_argument(argument)
    # A Russian teacher's browser, whatever the machine's language: the
    # page follows the browser's Accept-Language.
    options.add_argument("--lang=ru-RU")
    preferences = {
        "intl.accept_languages": "ru-RU,ru",
        "download.default_directory": os.path.join(folder, "downloads"),
        "download.prompt_for_download": False,
        "plugins.always_open_pdf_externally": True,
    }
    if not script:
        preferences["profile.managed_default_content_settings.javascript"] = 2
    options.add_experimental_option("prefs", preferences)
    service = Service(executable_path=DRIVER, log_output=subprocess.DEVNULL) \
        if "log_output" in Service.__init__.__code__.co_varnames \
        else Service(executable_path=DRIVER, log_path=os.devnull)
    return webdriver.Chrome(service=service, options=options)


def wait(driver, condition, what, seconds=30):
    try:
        return WebDriverWait(driver, seconds).until(lambda d: condition(d))
    except Exception:
        check(False, what)
        return None


def downloaded(folder, name, seconds=60):
    """The file once its download is complete."""
    deadline = time.monotonic() + seconds
    path = os.path.join(folder, "downloads", name)
    while time.monotonic() < deadline:
        if os.path.exists(path) and not glob.glob(path + "*.crdownload"):
            return path
        time.sleep(0.1)
    return None


def squeezed(text):
    return "".join(text.split())


def pdf_text(path, *mode):
    """What pdftotext reads: in reading order, or with "-raw" in the order drawn."""
    return subprocess.run(["pdftotext", *mode, "-enc", "UTF-8", path, "-"], check=True,
                          capture_output=True).stdout.decode("utf-8")


def without_exponents(text):
    """The words but the exponents' "2", which stand apart from the x they raise."""
    return "".join(word for word in text.split() if word != "2")


def command_line_cards(options):
    env = dict(os.environ, LC_ALL="ru_RU.UTF-8")
    env.pop("DISPLAY", None)
    out = subprocess.run([PROGRAM, "--json", *options], check=True, capture_output=True,
                         env=env, timeout=60).stdout
    return [card for sheet in json.loads(out)["sheets"] for card in sheet["cards"]]


def image_shown(driver):
    return driver.execute_script(
        "const i = document.getElementById('preview');"
        "return i.complete && i.naturalWidth > 0 ? [i.src, i.naturalWidth, i.naturalHeight]"
        " : null;")


def fill_and_download(driver, server, folder):
    driver.get(server.url + "/")
    count = driver.find_element(By.ID, "count")
    first = wait(driver, lambda d: count.text.strip() or None, "the count line appears")
    check(first == "131 разное уравнение; повторы возможны, и на одном листе тоже.",
          "the count line of the defaults: %r" % first)

    # Every control has a label.
    unlabelled = driver.execute_script(
        "return Array.from(document.querySelectorAll('input, select'))"
        ".filter(c => c.labels.length === 0).map(c => c.id || c.name);")
    check(unlabelled == [], "controls without a label: %s" % unlabelled)

    # The teacher's set: typed, chosen and ticked from the keyboard.
    sheets = driver.find_element(By.ID, "sheets")
    sheets.send_keys(Keys.CONTROL, "a")
    sheets.send_keys("3")
    number = driver.find_element(By.ID, "set")
    number.send_keys(Keys.CONTROL, "a")
    number.send_keys("17")
    Select(driver.find_element(By.ID, "kind")).select_by_value("reduced")
    driver.find_element(By.ID, "no-repeat").send_keys(Keys.SPACE)
    name_line = driver.find_element(By.ID, "name-line")
    check(not name_line.is_enabled(), "the name line is off while the answers are beside")
    driver.find_element(By.ID, "answers-separate").click()
    check(name_line.is_enabled(), "the name line comes on with separate answers")
    name_line.send_keys(Keys.SPACE)
    first_card = driver.find_element(By.ID, "first-card")
    first_card.send_keys(Keys.CONTROL, "a")
    first_card.send_keys("5")
    first_card.send_keys(Keys.ARROW_UP)  # 6

    query = {"sheets": "3", "first-card": "6", "set": "17", "kind": "reduced",
             "no-repeat": "1", "answers": "separate", "name-line": "1", "lang": "ru"}
    expected, _ = fetch(server.url + "/count?" + urllib.parse.urlencode(query))
    expected = json.loads(expected)
    shown = wait(driver, lambda d: count.text.strip() == expected["line"] or None,
                 "the count line follows the form: %r" % expected["line"])
    check(shown, "the count line shows the set's count")

    # Page 1, then page 2 of the set's pages.
    place = driver.find_element(By.ID, "page-place")
    wait(driver, lambda d: place.text == "Страница 1 из %d" % expected["pages"] or None,
         "the pages are counted: %r" % place.text)
    def of_the_set(source, page):
        parts = urllib.parse.urlsplit(source)
        asked = dict(urllib.parse.parse_qsl(parts.query))
        asked.pop("dpi", None)
        return parts.path == "/page/%d.png" % page and asked == query

    image = wait(driver, lambda d: of_the_set((image_shown(d) or [""])[0], 1) and image_shown(d),
                 "page 1 of the set asked is shown")
    if image:
        check(image[2] > image[1] > 100, "page 1 is an upright page: %s" % image[1:])
    driver.find_element(By.ID, "next-page").click()
    wait(driver, lambda d: of_the_set((image_shown(d) or [""])[0], 2) or None,
         "page 2 is shown after «Следующая страница»")
    check(place.text == "Страница 2 из %d" % expected["pages"], "the place says page 2")

    # The PDF, downloaded as a teacher does, holds every card of the set the
    # command line makes with the same options.
    driver.find_element(By.ID, "download-pdf").click()
    path = downloaded(folder, "quadcards.pdf")
    check(path is not None, "the PDF is downloaded")
    if path:
        text = squeezed(pdf_text(path))
        drawn = pdf_text(path, "-raw")
        rows = without_exponents(drawn)
        answers = squeezed(drawn)
        cards = command_line_cards(["--sheets", "3", "--first-card", "6", "--set", "17",
                                    "--kind", "reduced", "--no-repeat", "--answers", "separate",
                                    "--name-line"])
        check(len(cards) == 12, "the command line made 12 cards: %d" % len(cards))
        for card in cards:
            check(squeezed("Карточка %d" % card["number"]) in text,
                  "card %d is in the PDF" % card["number"])
            for row in card["rows"]:
                check(without_exponents(row["lead"] + " " + row["tail"]) in rows,
                      "card %d's %s%s is in the PDF" % (card["number"], row["lead"], row["tail"]))
                check(squeezed(row["answer"]) in answers,
                      "card %d's answer %s is in the PDF" % (card["number"], row["answer"]))

    # The set's link gives the same form, and so the same count, again.
    link = driver.find_element(By.ID, "set-link").get_attribute("href")
    check(urllib.parse.parse_qs(urllib.parse.urlsplit(link).query) ==
          {key: [value] for key, value in query.items()}, "the link names the set: %s" % link)
    driver.get(link)
    count = driver.find_element(By.ID, "count")
    wait(driver, lambda d: count.text.strip() == expected["line"] or None,
         "the link opens the same set")
    check(driver.find_element(By.ID, "sheets").get_attribute("value") == "3",
          "the link fills the form")


def command_line_pdf(options, today, folder):
    """The command line's PDF of the set on the day given, without its date."""
    path = os.path.join(folder, "command-line.pdf")
    env = dict(os.environ, LC_ALL="ru_RU.UTF-8", QUADCARDS_TODAY=today)
    env.pop("DISPLAY", None)
    subprocess.run([PROGRAM, "--pdf", path, *options], check=True, env=env, timeout=60)
    with open(path, "rb") as written:
        return without_creation_date(written.read())


def without_creation_date(pdf):
    return re.sub(rb"/CreationDate \(D:[^)]*\)", b"/CreationDate ()", pdf)


def downloaded_is_command_lines(folder, options, today, what):
    """The PDF the browser downloaded, checked against the command line's."""
    path = downloaded(folder, "quadcards.pdf")
    check(path is not None, "%s is downloaded: %s" %
          (what, os.listdir(os.path.join(folder, "downloads"))))
    if path:
        with open(path, "rb") as served:
            check(without_creation_date(served.read()) == command_line_pdf(options, today, folder),
                  "%s is the command line's %s" % (what, " ".join(options)))


def textbook_heading(driver, server, folder):
    """The title typed and the date ticked from the keyboard: the link names
    the day of the browser's clock, and the PDF is the command line's of it."""
    driver.get(server.url + "/")
    count = driver.find_element(By.ID, "count")
    wait(driver, lambda d: count.text.strip() or None, "the count line appears")
    title = driver.find_element(By.ID, "title")
    date_on = driver.find_element(By.ID, "date-on")
    check(not title.is_enabled() and not date_on.is_enabled(),
          "the title and the date are off in the classic look")
    look = driver.find_element(By.ID, "look")
    look.send_keys(Keys.END)  # «как в учебнике», from the keyboard
    check(Select(look).first_selected_option.get_attribute("value") == "textbook",
          "the textbook look is chosen from the keyboard")
    wait(driver, lambda d: title.is_enabled() or None, "the title comes on with the look")
    title.send_keys("Самостоятельная № 2")
    date_on.send_keys(Keys.SPACE)
    today = driver.execute_script(
        "const d = new Date(); return [d.getFullYear(), d.getMonth() + 1, d.getDate()]"
        ".map((n, k) => String(n).padStart(k ? 2 : 4, '0')).join('-');")
    date = driver.find_element(By.ID, "date")
    check(date.get_attribute("value") == today,
          "ticking the date fills in today: %r, not %r" % (date.get_attribute("value"), today))

    query = {"look": "textbook", "title": "Самостоятельная № 2", "date": today, "lang": "ru"}
    link = driver.find_element(By.ID, "set-link")
    asked = wait(driver, lambda d: dict(urllib.parse.parse_qsl(
        urllib.parse.urlsplit(link.get_attribute("href")).query)) == query or None,
        "the link names the title and the day: %s" % link.get_attribute("href"))
    if not asked:
        return
    driver.find_element(By.ID, "download-pdf").click()
    downloaded_is_command_lines(
        folder, ["--look", "textbook", "--title", "Самостоятельная № 2", "--date"], today,
        "the PDF with the heading of the browser's day")

    # The link opens the form with the heading and the day ticked.
    driver.get(link.get_attribute("href"))
    wait(driver, lambda d: d.find_element(By.ID, "date-on").is_selected() or None,
         "the link ticks the date again")
    check(driver.find_element(By.ID, "date").get_attribute("value") == today,
          "the link keeps its day")
    check(driver.find_element(By.ID, "title").get_attribute("value") == "Самостоятельная № 2",
          "the link keeps the title")


def mixed_with_exam(driver, server, folder):
    """«смешанные» chosen and its boxes ticked from the keyboard, the exam's
    answer chosen: the count line speaks of each kind, the link names the
    mix as --kind takes it, and the PDF is the command line's."""
    driver.get(server.url + "/")
    count = driver.find_element(By.ID, "count")
    wait(driver, lambda d: count.text.strip() or None, "the count line appears")
    mix = driver.find_element(By.ID, "mix")
    check(not mix.is_displayed(), "the boxes of a mix are hidden for one kind")
    kind = driver.find_element(By.ID, "kind")
    kind.send_keys(Keys.END)  # «смешанные», the list's last
    check(Select(kind).first_selected_option.get_attribute("value") == "",
          "«смешанные» is chosen from the keyboard")
    wait(driver, lambda d: mix.is_displayed() or None, "the boxes show for «смешанные»")
    wait(driver, lambda d: count.text.strip().startswith("Отметьте от двух до 5 видов") or None,
         "a mix of no kind is refused as the dialog refuses it: %r" % count.text)
    check(driver.find_element(By.ID, "download-pdf").get_attribute("aria-disabled") == "true",
          "no PDF of a mix of no kind")

    exam = driver.find_element(By.ID, "exam")
    hint = driver.find_element(By.ID, "exam-hint")
    driver.find_element(By.ID, "mix-incomplete").send_keys(Keys.SPACE)
    wait(driver, lambda d: not exam.is_enabled() or None, "no exam's answer with «неполные»")
    check(hint.text == "Не для уравнений «неполные»: среди них бывают уравнения без корней, "
          "ответить одним числом нельзя.", "the exam's hint says why: %r" % hint.text)
    driver.find_element(By.ID, "mix-incomplete").send_keys(Keys.SPACE)
    for box in ("mix-complete", "mix-reduced", "mix-nonstandard"):
        driver.find_element(By.ID, box).send_keys(Keys.SPACE)
    wait(driver, lambda d: exam.is_enabled() or None, "the exam's answer comes on again")
    exam.send_keys(Keys.DOWN, Keys.DOWN)  # «меньший из корней»
    check(Select(exam).first_selected_option.get_attribute("value") == "smaller",
          "the exam's answer is chosen from the keyboard")

    query = {"kind": "complete,reduced,nonstandard", "exam": "smaller", "lang": "ru"}
    expected, _ = fetch(server.url + "/count?" + urllib.parse.urlencode(query))
    expected = json.loads(expected)
    check(all(name in expected["line"] for name in
              ("«полные»", "«приведённые (A = 1)»", "«не в стандартном виде»")),
          "the count of a mix names each kind: %r" % expected["line"])
    wait(driver, lambda d: count.text.strip() == expected["line"] or None,
         "the count line of the mix: %r, not %r" % (expected["line"], count.text))
    link = driver.find_element(By.ID, "set-link").get_attribute("href")
    check(urllib.parse.urlsplit(link).query ==
          "kind=complete,reduced,nonstandard&exam=smaller&lang=ru",
          "the link names the mix as --kind takes it: %s" % link)
    wait(driver, lambda d: driver.find_element(By.ID, "download-pdf")
         .get_attribute("aria-disabled") is None or None, "the PDF of the mix is offered")
    driver.find_element(By.ID, "download-pdf").click()
    downloaded_is_command_lines(
        folder, ["--kind", "complete,reduced,nonstandard", "--exam", "smaller"], "2026-12-25",
        "the PDF of the mix")

    # The link ticks the same boxes and chooses the same answer again.
    driver.get(link)
    count = driver.find_element(By.ID, "count")
    wait(driver, lambda d: count.text.strip() == expected["line"] or None,
         "the link opens the same mix")
    ticked = [box.get_attribute("value") for box in
              driver.find_elements(By.CSS_SELECTOR, "#mix input:checked")]
    check(ticked == ["complete", "reduced", "nonstandard"], "the link ticks the boxes: %s" % ticked)
    check(Select(driver.find_element(By.ID, "exam")).first_selected_option
          .get_attribute("value") == "smaller", "the link chooses the exam's answer")


def english_page(driver, server, folder):
    """The page in English, as a link naming the language opens it: its
    words, its count line, its count of pages, and the command line's
    English PDF."""
    driver.get(server.url + "/?lang=en&sheets=2")
    place = driver.find_element(By.ID, "page-place")
    wait(driver, lambda d: place.text == "Page 1 of 2" or None,
         "the English page counts its pages: %r" % place.text)
    check(driver.find_element(By.TAG_NAME, "h1").text == "Task cards: quadratic equations",
          "the page's heading is English")
    check(Select(driver.find_element(By.ID, "lang")).first_selected_option
          .get_attribute("value") == "en", "the English page makes English cards")
    count = driver.find_element(By.ID, "count")
    line = wait(driver, lambda d: count.text.strip() or None, "the English count line appears")
    check(line == "131 different equations; repeats are possible, on one sheet too.",
          "the English page's count line: %r" % line)
    check(not re.search("[\u0400-\u04ff]", line or ""),
          "the English count line has no Cyrillic letter: %r" % line)
    link = driver.find_element(By.ID, "set-link").get_attribute("href")
    check(dict(urllib.parse.parse_qsl(urllib.parse.urlsplit(link).query)) ==
          {"sheets": "2", "lang": "en"}, "the link names the language: %s" % link)
    driver.find_element(By.ID, "download-pdf").click()
    downloaded_is_command_lines(folder, ["--lang", "en", "--sheets", "2"], "2026-12-25",
                                "the English PDF")


def without_script(driver, server, folder):
    driver.get(server.url + "/")
    sheets = driver.find_element(By.ID, "sheets")
    sheets.send_keys(Keys.CONTROL, "a")
    sheets.send_keys("2")
    driver.find_element(By.ID, "get-pdf").click()
    path = downloaded(folder, "quadcards.pdf")
    check(path is not None, "without JavaScript the form gives the PDF: %s" %
          os.listdir(os.path.join(folder, "downloads")))
    if path:
        text = pdf_text(path)
        check("Карточка 8" in text and "Карточка 9" not in text, "the PDF holds two sheets")


def mixed_without_script(driver, server, folder):
    """The form's own GET of a mix: the list's «смешанные», then each box
    ticked, which the server takes as the one list of --kind."""
    driver.get(server.url + "/")
    Select(driver.find_element(By.ID, "kind")).select_by_value("")
    for box in ("mix-roots", "mix-even-b", "mix-vieta-guess"):
        driver.find_element(By.ID, box).click()
    driver.find_element(By.ID, "get-pdf").click()
    # The kinds in the list's order, whichever order they were ticked in.
    downloaded_is_command_lines(folder, ["--kind", "even-b,roots,vieta-guess"], "2026-12-25",
                                "without JavaScript, the PDF of the form's mix")


def main():
    server = Serving(PROGRAM)
    try:
        for script, test in ((True, fill_and_download), (True, textbook_heading),
                             (True, mixed_with_exam), (True, english_page),
                             (False, without_script), (False, mixed_without_script)):
            with tempfile.TemporaryDirectory(prefix="quadcards-browser-") as folder:
                os.makedirs(os.path.join(folder, "downloads"))
                home = dict(HOME=folder, XDG_CONFIG_HOME=folder, XDG_CACHE_HOME=folder)
                saved = {name: os.environ.get(name) for name in home}
                os.environ.update(home)
                driver = browser(folder, script)
                try:
                    test(driver, server, folder)
                finally:
                    driver.quit()
                    for name, value in saved.items():
                        if value is None:
                            os.environ.pop(name, None)
                        else:
                            os.environ[name] = value
    finally:
        status = server.stop()
    check(status == 0, "the server ends with status 0: %s" % status)
    if failures:
        print("%d failed" % len(failures))
        return 1
    print("OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
