"use strict";
// The form as «Комплект…» has it: the count line follows every change, the
// pages show as images, and the links give the set of the form as it is.
// Without this script the form still gives the PDF. The page's sentences
// come from its HTML, which is in the page's language.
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
    const kindList = document.getElementById("kind");
    const mix = document.getElementById("mix");
    const boxes = Array.from(mix.querySelectorAll("input[type=checkbox]"));
    const exam = document.getElementById("exam");
    const examHint = document.getElementById("exam-hint");
    const examAnswerable = examHint.textContent;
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
    // A link's mix in its own order, kept while its kinds stay ticked: the
    // boxes alone give the list's order.
    let linkedMix = null;

    // The kinds the rows take in turn: the list's one, or the boxes ticked.
    function kinds() {
        if (kindList.value !== "") return [kindList.value];
        const ticked = boxes.filter((box) => box.checked).map((box) => box.value);
        const same = linkedMix && linkedMix.length === ticked.length &&
            linkedMix.every((kind) => ticked.includes(kind));
        return same ? linkedMix : ticked;
    }

    // As «Комплект…»: two to five kinds in a mix.
    function mixFault() {
        const n = kinds().length;
        return kindList.value === "" && (n < 2 || n > 5) ? mix.dataset.fault : "";
    }

    // The form's values that differ from their defaults, as a query; the
    // language always, since a page's own follows its reader's browser.
    function query() {
        const params = new URLSearchParams();
        for (const field of form.elements) {
            if (!field.name || field.disabled) continue;
            if (field.name === "kind") {
                // One list, as the command line takes it: one link for one set.
                const list = kinds().join(",");
                if (field === kindList && list !== "all") params.append(field.name, list);
            } else if (field.name === "lang") {
                params.append(field.name, field.value);
            } else if (field.type === "checkbox") {
                if (field.checked) params.append(field.name, field.value);
            } else if (field.type === "radio") {
                if (field.checked && !field.defaultChecked) params.append(field.name, field.value);
            } else if (field.tagName === "SELECT") {
                const chosen = field.options[field.selectedIndex];
                if (chosen && !chosen.defaultSelected) params.append(field.name, field.value);
            } else if (field.value !== field.defaultValue) {
                params.append(field.name, field.value);
            }
        }
        return params.toString().replace(/%2C/g, ",");
    }

    // The form as the query of the page's address left it.
    function restore() {
        const params = new URLSearchParams(window.location.search);
        for (const [name, value] of params) {
            if (name === "kind") {
                const list = value.split(",");
                kindList.value = list.length > 1 ? "" : value;
                for (const box of boxes) box.checked = list.length > 1 && list.includes(box.value);
                linkedMix = list.length > 1 ? list : null;
                continue;
            }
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

    // A sentence of the page's own language with its "%1", "%2" filled in.
    function filled(text, ...values) {
        return values.reduce((sentence, value, k) => sentence.replace("%" + (k + 1), value), text);
    }

    function withQuery(path, text) {
        return text ? path + "?" + text : path;
    }

    // «Строка для фамилии» takes the place of the answers beside the cards.
    function followAnswers() {
        nameLine.disabled = form.elements.namedItem("answers").value === "beside";
    }

    // The boxes are for a mix alone; the exam's one number only for kinds
    // whose every row has two roots, its hint naming the first kind that has not.
    function followKinds() {
        const mixed = kindList.value === "";
        mix.hidden = !mixed;
        for (const box of boxes) box.disabled = !mixed;
        const options = Array.from(kindList.options);
        const refusing = kinds()
            .map((kind) => options.find((option) => option.value === kind))
            .find((option) => option && option.dataset.examRefused);
        exam.disabled = Boolean(refusing);
        examHint.textContent = refusing
            ? filled(examHint.dataset[refusing.dataset.examRefused], refusing.textContent)
            : examAnswerable;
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
        preview.alt = filled(preview.dataset.text, page);
        place.textContent = filled(place.dataset.text, page, pages);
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
        const fault = mixFault();
        if (fault) {
            count.textContent = fault;
            count.classList.add("refused");
            setUsable(false);
            return;
        }
        let answer;
        let body;
        try {
            answer = await fetch(withQuery("/count", text));
            body = answer.ok ? await answer.json() : await answer.text();
        } catch (failure) {
            if (mine !== asked) return;
            count.textContent = count.dataset.unreachable;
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

    function changed(event) {
        if (event && boxes.includes(event.target)) linkedMix = null;
        followKinds();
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
    followKinds();
    followAnswers();
    followLook();
    count.hidden = false;
    result.hidden = false;
    update();
})();
