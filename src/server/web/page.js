"use strict";
// The form as «Комплект…» has it: the count line follows every change, the
// pages show as images, and the links give the set of the form as it is.
// Without this script the form still gives the PDF.
(function () {
    const form = document.getElementById("set-form");
    const count = document.getElementById("count");
    const result = document.getElementById("result");
    const preview = document.getElementById("preview");
    const frame = document.getElementById("preview-frame");
    const place = document.getElementById("page-place");
    const previous = document.getElementById("previous-page");
    const next = document.getElementById("next-page");
    const nameLine = document.getElementById("name-line");
    const look = document.getElementById("look");
    const title = document.getElementById("title");
    const dateOn = document.getElementById("date-on");
    const date = document.getElementById("date");
    const downloads = {
        "download-pdf": "/set.pdf",
        "download-odt": "/set.odt",
        "download-json": "/set.json",
    };
    const link = document.getElementById("set-link");
    let page = 1;
    let pages = 1;
    let asked = 0; // the latest count asked for: older answers are dropped
    let timer = 0;

    // The form's values that differ from their defaults, as a query.
    function query() {
        const params = new URLSearchParams();
        for (const field of form.elements) {
            if (!field.name || field.disabled) continue;
            if (field.type === "checkbox") {
                if (field.checked) params.append(field.name, "1");
            } else if (field.type === "radio") {
                if (field.checked && !field.defaultChecked) params.append(field.name, field.value);
            } else if (field.tagName === "SELECT") {
                const chosen = field.options[field.selectedIndex];
                if (chosen && !chosen.defaultSelected) params.append(field.name, field.value);
            } else if (field.value !== field.defaultValue) {
                params.append(field.name, field.value);
            }
        }
        return params.toString();
    }

    // The form as the query of the page's address left it.
    function restore() {
        const params = new URLSearchParams(window.location.search);
        for (const [name, value] of params) {
            const fields = form.elements.namedItem(name);
            if (!fields) continue;
            const list = fields instanceof RadioNodeList ? Array.from(fields) : [fields];
            for (const field of list) {
                if (field.type === "checkbox") field.checked = value !== "0";
                else if (field.type === "radio") field.checked = field.value === value;
                else field.value = value;
            }
        }
    }

    function withQuery(path, text) {
        return text ? path + "?" + text : path;
    }

    // «Строка для фамилии» takes the place of the answers beside the cards.
    function followAnswers() {
        nameLine.disabled = form.elements.namedItem("answers").value === "beside";
    }

    // The heading and the date are the textbook look's.
    function followLook() {
        const textbook = look.value === "textbook";
        title.disabled = !textbook;
        dateOn.disabled = !textbook;
        date.disabled = !textbook || !dateOn.checked;
    }

    // Today by this computer's clock, as the query names a day: the server
    // prints the day the link names, so that it gives the same pages on any day.
    function today() {
        const now = new Date();
        const two = (n) => String(n).padStart(2, "0");
        return String(now.getFullYear()).padStart(4, "0") + "-" + two(now.getMonth() + 1) + "-" +
            two(now.getDate());
    }

    function previewDpi() {
        const pixels = (frame.clientWidth || 600) * (window.devicePixelRatio || 1);
        // A4 is 8.27 inches wide; steps of 24 let images be cached.
        const dpi = Math.round(pixels / 8.27 / 24) * 24;
        return Math.min(192, Math.max(24, dpi));
    }

    function showPage() {
        const text = query();
        const extra = (text ? text + "&" : "") + "dpi=" + previewDpi();
        preview.src = "/page/" + page + ".png?" + extra;
        preview.alt = "Страница " + page + " комплекта";
        place.textContent = "Страница " + page + " из " + pages;
        previous.disabled = page <= 1;
        next.disabled = page >= pages;
    }

    function setUsable(usable) {
        for (const id of Object.keys(downloads)) {
            const anchor = document.getElementById(id);
            if (usable) anchor.removeAttribute("aria-disabled");
            else anchor.setAttribute("aria-disabled", "true");
            anchor.tabIndex = usable ? 0 : -1;
        }
        preview.hidden = !usable;
        previous.disabled = !usable || page <= 1;
        next.disabled = !usable || page >= pages;
    }

    function showLinks(text) {
        for (const [id, path] of Object.entries(downloads))
            document.getElementById(id).href = withQuery(path, text);
        link.href = withQuery("/", text);
        window.history.replaceState(null, "", withQuery("/", text));
    }

    async function update() {
        const text = query();
        const mine = ++asked;
        showLinks(text);
        let answer;
        let body;
        try {
            answer = await fetch(withQuery("/count", text));
            body = answer.ok ? await answer.json() : await answer.text();
        } catch (failure) {
            if (mine !== asked) return;
            count.textContent = "Сервер не отвечает.";
            count.classList.add("refused");
            setUsable(false);
            return;
        }
        if (mine !== asked) return;
        if (!answer.ok) {
            count.textContent = String(body).trim();
            count.classList.add("refused");
            setUsable(false);
            return;
        }
        count.textContent = body.line;
        count.classList.toggle("refused", !body.admits);
        if (!body.admits) {
            setUsable(false);
            return;
        }
        pages = body.pages;
        page = Math.min(page, pages);
        setUsable(true);
        showPage();
    }

    function changed() {
        followAnswers();
        followLook();
        window.clearTimeout(timer);
        timer = window.setTimeout(update, 150);
    }

    previous.addEventListener("click", function () {
        if (page > 1) {
            page -= 1;
            showPage();
        }
    });
    next.addEventListener("click", function () {
        if (page < pages) {
            page += 1;
            showPage();
        }
    });
    dateOn.addEventListener("change", function () {
        date.value = dateOn.checked ? today() : "";
    });
    form.addEventListener("input", changed);
    form.addEventListener("change", changed);
    form.addEventListener("submit", function (event) {
        // With the script the links give every file; the button asks for the PDF as it is.
        event.preventDefault();
        window.location.href = withQuery("/set.pdf", query());
    });

    restore();
    dateOn.checked = date.value !== "";
    followAnswers();
    followLook();
    count.hidden = false;
    result.hidden = false;
    update();
})();
