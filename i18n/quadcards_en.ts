<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Answer</name>
    <message>
        <source>%1;       корней нет</source>
        <translation>%1;       no real roots</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Карточка</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Ответы к карточке</source>
        <translation>Answers to card</translation>
    </message>
    <message>
        <source>Фамилия, имя ____________________</source>
        <translation>Name ____________________</translation>
    </message>
    <message>
        <source>Класс _______</source>
        <translation>Class _______</translation>
    </message>
    <message>
        <source>Ответ: ______________</source>
        <translation>Answer: ______________</translation>
    </message>
    <message>
        <source>Сколько корней имеет уравнение?</source>
        <translation>How many real roots does each equation have?</translation>
    </message>
    <message>
        <source>Решите уравнения:</source>
        <translation>Solve each equation.</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Составьте приведённое квадратное уравнение, корни которого равны %1 и %2.</source>
        <translation>Write the reduced quadratic equation whose roots are %1 and %2.</translation>
    </message>
    <message>
        <source>Один из корней уравнения %1 равен %2. Найдите другой корень и коэффициент %3.</source>
        <translation>One root of the equation %1 is %2. Find the other root and the coefficient %3.</translation>
    </message>
    <message>
        <source>Найдите корни уравнения %1 подбором.</source>
        <translation>Find the roots of the equation %1 by inspection.</translation>
    </message>
    <message>
        <source>Не решая уравнение %1, найдите сумму и произведение его корней.</source>
        <translation>Without solving the equation %1, find the sum and the product of its roots.</translation>
    </message>
    <message>
        <source>Примените теорему Виета:</source>
        <translation>Apply Vieta&apos;s theorem:</translation>
    </message>
    <message>
        <source>Приведите к виду ax² + bx + c = 0 и решите уравнения:</source>
        <translation>Bring each equation to the form ax² + bx + c = 0 and solve it.</translation>
    </message>
    <message>
        <source>Решите уравнение. Если уравнение имеет более одного корня, в ответ запишите больший из корней.</source>
        <translation>Solve the equation. If it has more than one root, write down the larger root.</translation>
    </message>
    <message>
        <source>Решите уравнение. Если уравнение имеет более одного корня, в ответ запишите меньший из корней.</source>
        <translation>Solve the equation. If it has more than one root, write down the smaller root.</translation>
    </message>
    <message>
        <source>Решите уравнение. Если уравнение имеет более одного корня, в ответ запишите сумму корней.</source>
        <translation>Solve the equation. If it has more than one root, write down the sum of the roots.</translation>
    </message>
    <message>
        <source>Решите уравнение. Если уравнение имеет более одного корня, в ответ запишите произведение корней.</source>
        <translation>Solve the equation. If it has more than one root, write down the product of the roots.</translation>
    </message>
    <message>
        <source>Выполните задания:</source>
        <translation>Do the tasks:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Показать эту справку.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Показать версию программы.</source>
        <translation>Show the program&apos;s version.</translation>
    </message>
    <message>
        <source>Записать листы в PDF-файл FILE, по листу на страницу A4; «-» — на стандартный вывод.</source>
        <translation>Write the sheets to the PDF file FILE, one sheet to an A4 page; &quot;-&quot; is standard output.</translation>
    </message>
    <message>
        <source>Записать листы в документ ODT FILE (LibreOffice, Word), по листу на страницу A4, текст можно править; «-» — на стандартный вывод.</source>
        <translation>Write the sheets to the ODT document FILE (LibreOffice, Word), one sheet to an A4 page, its text editable; &quot;-&quot; is standard output.</translation>
    </message>
    <message>
        <source>Вывести листы в формате JSON на стандартный вывод.</source>
        <translation>Write the sheets as JSON to standard output.</translation>
    </message>
    <message>
        <source>Без повторов: уравнение, кратное уже выданному, не повторяется, пока диапазоны не исчерпаны, и никогда на одном листе.</source>
        <translation>No repeats: an equation that is a multiple of one already given does not come again until the ranges are used up, and never on one sheet.</translation>
    </message>
    <message>
        <source>Ответы в PDF: beside — рядом с карточками (по умолчанию), separate — отдельными страницами после листов, solutions — там же, с решениями.</source>
        <translation>Answers in the PDF: beside - beside the cards (default), separate - on pages of their own after the sheets, solutions - there too, with worked solutions.</translation>
    </message>
    <message>
        <source>Строки «Фамилия, имя ____» и «Класс ____» на каждой карточке, на месте ответов (с --answers separate или solutions).</source>
        <translation>The lines &quot;Name ____&quot; and &quot;Class ____&quot; on every card, in place of the answers (with --answers separate or solutions).</translation>
    </message>
    <message>
        <source>Какие страницы комплекта записать в PDF и ODT: all — все (по умолчанию), cards — только карточки, key — только ключ (с --answers separate или solutions), N-M — страницы с N по M всего комплекта, считая с 1 (N — одна страница).</source>
        <translation>Which pages of the set the PDF and ODT hold: all - all (default), cards - the cards only, key - the key only (with --answers separate or solutions), N-M - pages N to M of the whole set, counted from 1 (N - one page).</translation>
    </message>
    <message>
        <source>Выгрузить сохранённый файл листа или комплекта FILE вместо новых листов.</source>
        <translation>Export the saved sheet or set file FILE instead of new sheets.</translation>
    </message>
    <message>
        <source>Сколько листов выгрузить (по умолчанию %1).</source>
        <translation>How many sheets to export (default %1).</translation>
    </message>
    <message>
        <source>Нижняя настройка коэффициента A (по умолчанию %1).</source>
        <translation>Lower setting of coefficient A (default %1).</translation>
    </message>
    <message>
        <source>Верхняя настройка коэффициента A (по умолчанию %1).</source>
        <translation>Upper setting of coefficient A (default %1).</translation>
    </message>
    <message>
        <source>Нижняя настройка коэффициента B (по умолчанию %1).</source>
        <translation>Lower setting of coefficient B (default %1).</translation>
    </message>
    <message>
        <source>Верхняя настройка коэффициента B (по умолчанию %1).</source>
        <translation>Upper setting of coefficient B (default %1).</translation>
    </message>
    <message>
        <source>Нижняя настройка коэффициента C (по умолчанию %1).</source>
        <translation>Lower setting of coefficient C (default %1).</translation>
    </message>
    <message>
        <source>Верхняя настройка коэффициента C (по умолчанию %1).</source>
        <translation>Upper setting of coefficient C (default %1).</translation>
    </message>
    <message>
        <source>Номер первой карточки (по умолчанию %1).</source>
        <translation>Number of the first card (default %1).</translation>
    </message>
    <message>
        <source>Номер комплекта: с другим номером другие листы (по умолчанию %1, листы кнопки «Создать карточки»).</source>
        <translation>Set number: another number gives other sheets (default %1, the sheets of the &quot;Make cards&quot; button).</translation>
    </message>
    <message>
        <source> Можно от %1 до %2.</source>
        <translation> From %1 to %2.</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1%2»; список параметров: quadcards --help</source>
        <translation>unknown option &quot;%1%2&quot;; the options: quadcards --help</translation>
    </message>
    <message>
        <source>у параметра «%1» нет значения</source>
        <translation>option &quot;%1&quot; has no value</translation>
    </message>
    <message>
        <source>неверная командная строка: %1</source>
        <translation>bad command line: %1</translation>
    </message>
    <message>
        <source>
Коэффициент берётся из промежутка от нижней настройки L до L + 2·U − 1,
где U — верхняя; при U = 0 он всегда равен L. По умолчанию (%1 и %2) —
от %1 до %3.

«--load FILE» вместе с «--pdf», «--odt» или «--json» выгружает сохранённый файл
листа вместо новых листов; файл проверяется так же, как при загрузке
в окне предварительного просмотра. «--pdf -» пишет PDF на стандартный вывод.

Коды завершения:
  0  готово;
  %4  не удалось записать файл, нет шрифта Liberation Serif
     (пакет fonts-liberation2) или нет графического дисплея для окна;
  %5  неверный параметр или значение;
  %6  при этих диапазонах нет ни одного уравнения;
  %7  файл листа (--load) не прочитан или отвергнут;
  128 + номер сигнала: выгрузка прервана (Ctrl-C, SIGTERM, SIGHUP),
     временный файл удалён.
</source>
        <translation>
A coefficient is drawn from lower setting L to L + 2·U − 1, where U is the
upper one; with U = 0 it is always L. By default (%1 and %2), from %1 to %3.

&quot;--load FILE&quot; with &quot;--pdf&quot;, &quot;--odt&quot; or &quot;--json&quot; exports a saved sheet file
instead of new sheets; the file is checked as the print preview checks it
when it loads one. &quot;--pdf -&quot; writes the PDF to standard output.

Exit statuses:
  0  done;
  %4  a file could not be written, the font Liberation Serif is missing
     (package fonts-liberation2) or the window has no display;
  %5  a bad option or value;
  %6  the ranges admit no equation;
  %7  the sheet file (--load) could not be read or was refused;
  128 + signal number: the export was ended (Ctrl-C, SIGTERM, SIGHUP),
     its temporary file removed.
</translation>
    </message>
    <message>
        <source>Использование:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>[параметры]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Параметры:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>у параметра «--%1» пустое имя файла</source>
        <translation>option &quot;--%1&quot; has an empty file name</translation>
    </message>
    <message>
        <source>параметр «--%1»: нужно целое число от %2 до %3, а не «%4»</source>
        <translation>option &quot;--%1&quot;: needs a whole number from %2 to %3, not &quot;%4&quot;</translation>
    </message>
    <message>
        <source>параметр «--%1»: нужно %2, а не «%3»</source>
        <translation>option &quot;--%1&quot;: needs %2, not &quot;%3&quot;</translation>
    </message>
    <message>
        <source>параметр «--%1» повторяется: его можно задать только один раз</source>
        <translation>option &quot;--%1&quot; is repeated: it can be given only once</translation>
    </message>
    <message>
        <source>«--load» действует только вместе с «--pdf», «--odt» или «--json»</source>
        <translation>&quot;--load&quot; works only with &quot;--pdf&quot;, &quot;--odt&quot; or &quot;--json&quot;</translation>
    </message>
    <message>
        <source>параметры листов не действуют вместе с «--load»: лист берётся из файла</source>
        <translation>the sheet options do not work with &quot;--load&quot;: the sheet comes from the file</translation>
    </message>
    <message>
        <source>%1 и %2 не могут писать оба на стандартный вывод</source>
        <translation>%1 and %2 cannot both write to standard output</translation>
    </message>
    <message>
        <source>параметры листов действуют только вместе с «--pdf», «--odt» или «--json»; справка: quadcards --help</source>
        <translation>the sheet options work only with &quot;--pdf&quot;, &quot;--odt&quot; or &quot;--json&quot;; help: quadcards --help</translation>
    </message>
    <message>
        <source>«--pages» действует только вместе с «--pdf» или «--odt»: JSON всегда хранит все листы</source>
        <translation>&quot;--pages&quot; works only with &quot;--pdf&quot; or &quot;--odt&quot;: JSON always holds all the sheets</translation>
    </message>
    <message>
        <source>«--name-line» действует только вместе с «--answers separate» или «--answers solutions»: рядом с ответами места для строки нет</source>
        <translation>&quot;--name-line&quot; works only with &quot;--answers separate&quot; or &quot;--answers solutions&quot;: beside the answers there is no room for it</translation>
    </message>
    <message>
        <source>Карточки с заданиями по алгебре: квадратные уравнения.
Без параметров открывается окно программы; --pdf, --odt и --json выгружают листы без окна.</source>
        <translation>Algebra task cards: quadratic equations.
Without options the program opens its window; --pdf, --odt and --json
export sheets without a window.</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»; список параметров: quadcards --help</source>
        <translation>unexpected argument &quot;%1&quot;; the options: quadcards --help</translation>
    </message>
    <message>
        <source>Оформление карточек: classic — как в основном окне (по умолчанию), textbook — как в учебнике (нумерованные уравнения под строкой задания, «Вариант N»).</source>
        <translation>The cards&apos; look: classic — as in the main window (the default), textbook — as in a textbook (numbered equations under a line of instructions, &quot;Version N&quot;).</translation>
    </message>
    <message>
        <source>Заголовок каждой карточки, например «Самостоятельная работа» (с --look textbook).</source>
        <translation>A heading on every card, for example &quot;Quiz&quot; (with --look textbook).</translation>
    </message>
    <message>
        <source>Сегодняшняя дата на каждой карточке (с --look textbook).</source>
        <translation>Today&apos;s date on every card (with --look textbook).</translation>
    </message>
    <message>
        <source>Размер шрифта карточек: normal — обычный (по умолчанию), large — крупный, примерно в 1,3 раза (с --look textbook).</source>
        <translation>The cards&apos; font size: normal (the default), large — about 1.3 times as large (with --look textbook).</translation>
    </message>
    <message>
        <source>параметр «--%1»: %2</source>
        <translation>option &quot;--%1&quot;: %2</translation>
    </message>
    <message>
        <source>«--%1» действует только вместе с «--look textbook»</source>
        <translation>&quot;--%1&quot; works only together with &quot;--look textbook&quot;</translation>
    </message>
    <message>
        <source>Работать веб-сервером: страница «Комплект» для браузера, PDF, ODT и файлы листов по запросам; без адреса — только для этого компьютера (127.0.0.1), порт 0 — любой свободный.</source>
        <translation>Run as a web server: the class-set page for browsers, and PDF, ODT and sheet files on request; without an address only for this computer (127.0.0.1), port 0 takes any free one.</translation>
    </message>
    <message>
        <source>Сколько листов сервер выдаёт на один запрос самое большее (по умолчанию %1).</source>
        <translation>The most sheets the server gives for one request (default %1).</translation>
    </message>
    <message>
        <source>параметр «--%1»: нужно [АДРЕС:]ПОРТ — порт от 0 до 65535, адрес цифрами (127.0.0.1, 0.0.0.0, [::1]), а не «%2»</source>
        <translation>option &quot;--%1&quot;: needs [ADDRESS:]PORT — a port from 0 to 65535, an address in digits (127.0.0.1, 0.0.0.0, [::1]), not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>параметр «--%1»: вид «%2» назван дважды</source>
        <translation>option &quot;--%1&quot;: the kind &quot;%2&quot; is named twice</translation>
    </message>
    <message>
        <source>параметр «--%1»: по очереди на карточке не больше %2 видов</source>
        <translation>option &quot;--%1&quot;: a card takes at most %2 kinds in turn</translation>
    </message>
    <message>
        <source>«--serve-max-sheets» действует только вместе с «--serve»</source>
        <translation>&quot;--serve-max-sheets&quot; works only together with &quot;--serve&quot;</translation>
    </message>
    <message>
        <source>«--serve» не сочетается с выгрузкой и параметрами листов: их задаёт каждый запрос</source>
        <translation>&quot;--serve&quot; does not go with exports and sheet options: every request gives its own</translation>
    </message>
    <message>
        <source>Язык программы, её листов и файлов: ru — русский, en — английский (по умолчанию язык системы, если он из этих, иначе русский).</source>
        <translation>The language of the program, its pages and files: ru - Russian, en - English (by default the system&apos;s language if it is one of these, Russian otherwise).</translation>
    </message>
    <message>
        <source>«--kind %1»: задания в предложениях ставятся только в оформлении учебника, «--look classic» для них нет</source>
        <translation>&quot;--kind %1&quot;: tasks in sentences are set only in the textbook look, there is no &quot;--look classic&quot; for them</translation>
    </message>
    <message>
        <source>«--exam» не сочетается с «--kind %1»: в строках этого вида бывают уравнения без корней, ответить одним числом нельзя</source>
        <translation>&quot;--exam&quot; does not go with &quot;--kind %1&quot;: rows of that kind may have no root, so no one number answers them</translation>
    </message>
    <message>
        <source>Ответ как в ОГЭ, одним числом: larger — больший корень, smaller — меньший, sum — сумма корней, product — их произведение (не с видами roots, incomplete и vieta-…).</source>
        <translation>The answer as in the state exam, one number: larger - the larger root, smaller - the smaller, sum - the sum of the roots, product - their product (not with the kinds roots, incomplete and vieta-…).</translation>
    </message>
    <message>
        <source>«--exam» не сочетается с «--kind %1»: у заданий по теореме Виета свои ответы, ответить одним числом нельзя</source>
        <translation>&quot;--exam&quot; does not go with &quot;--kind %1&quot;: tasks by Vieta&apos;s theorem have answers of their own, so no one number answers them</translation>
    </message>
    <message>
        <source>Какие уравнения: all — все, как в основном окне (по умолчанию), complete — полные, incomplete — неполные, reduced — приведённые (A = 1), even-b — с чётным B (ответ через D1), roots — сколько корней (два, один или ни одного), nonstandard — не в стандартном виде (сначала привести к виду ax² + bx + c = 0; карточки как в учебнике); по теореме Виета, всегда в оформлении учебника: vieta-sum — сумма и произведение корней, vieta-compose — уравнение по корням, vieta-other — другой корень и коэффициент, vieta-guess — корни подбором. Несколько видов через запятую (до пяти, например complete,incomplete,roots) — строки каждой карточки по очереди.</source>
        <translation>Which equations: all - all, as in the main window (default), complete - complete, incomplete - incomplete, reduced - reduced (A = 1), even-b - even B (the answer via D1), roots - how many roots (two, one or none), nonstandard - not in standard form (first brought to ax² + bx + c = 0; cards as in a textbook); by Vieta&apos;s theorem, always in the textbook look: vieta-sum - the sum and the product of the roots, vieta-compose - the equation from its roots, vieta-other - the other root and a coefficient, vieta-guess - the roots by inspection. Several kinds separated by commas (up to five, e.g. complete,incomplete,roots) - the rows of every card take them in turn.</translation>
    </message>
</context>
<context>
    <name>DisplayStart</name>
    <message>
        <source>нет графического дисплея (%1). Запустите программу в графическом сеансе или выгрузите листы без окна: quadcards --pdf FILE</source>
        <translation>no graphical display (%1). Start the program in a graphical session or export the sheets without a window: quadcards --pdf FILE</translation>
    </message>
    <message>
        <source>не заданы DISPLAY и WAYLAND_DISPLAY</source>
        <translation>neither DISPLAY nor WAYLAND_DISPLAY is set</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Карточки: квадратные уравнения</source>
        <translation>Task cards: quadratic equations</translation>
    </message>
    <message>
        <source>Квадрат</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Строка комплекта</source>
        <translation>Set line</translation>
    </message>
    <message>
        <source>Заголовок карточки</source>
        <translation>Card heading</translation>
    </message>
    <message>
        <source>Уравнение</source>
        <translation>Equation</translation>
    </message>
    <message>
        <source>Заголовок ответов</source>
        <translation>Answers heading</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Заголовок ключа</source>
        <translation>Key title</translation>
    </message>
    <message>
        <source>Заголовок ответов в ключе</source>
        <translation>Key answers heading</translation>
    </message>
    <message>
        <source>Ответ в ключе</source>
        <translation>Key answer</translation>
    </message>
    <message>
        <source>Уравнение в решениях</source>
        <translation>Solution equation</translation>
    </message>
    <message>
        <source>Шаг решения</source>
        <translation>Solution step</translation>
    </message>
    <message>
        <source>Карточки</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>Решения</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Ответы</source>
        <translation>Answers</translation>
    </message>
</context>
<context>
    <name>EmptyPool</name>
    <message>
        <source>с двумя различными корнями, целыми или половинными</source>
        <translation>with two different roots, whole numbers or halves</translation>
    </message>
    <message>
        <source>вида «%1»</source>
        <translation>of the kind &quot;%1&quot;</translation>
    </message>
    <message>
        <source>вида «%1» с двумя корнями, целыми или половинными</source>
        <translation>of the kind &quot;%1&quot; with two roots, whole numbers or halves</translation>
    </message>
    <message>
        <source>вида «%1» с одним корнем, целым или половинным</source>
        <translation>of the kind &quot;%1&quot; with one root, a whole number or a half</translation>
    </message>
    <message>
        <source>вида «%1» без действительных корней</source>
        <translation>of the kind &quot;%1&quot; without real roots</translation>
    </message>
    <message>
        <source>%1 всегда равен %2</source>
        <translation>%1 is always %2</translation>
    </message>
    <message>
        <source>%1 берётся только от %2 до %3</source>
        <translation>%1 is taken only from %2 to %3</translation>
    </message>
    <message>
        <source>%1 от %2 до %3</source>
        <translation>%1 from %2 to %3</translation>
    </message>
    <message>
        <source>B чётный и не равен 0</source>
        <translation>B is even and not 0</translation>
    </message>
    <message>
        <source>ровно один из коэффициентов B и C равен 0</source>
        <translation>exactly one of the coefficients B and C is 0</translation>
    </message>
    <message>
        <source>%1, а у таких уравнений %2.</source>
        <translation>%1, and such equations have %2.</translation>
    </message>
    <message>
        <source>Ни один из диапазонов сам по себе этому не причина: таких уравнений нет только при %1 вместе.</source>
        <translation>No range alone is the cause: there are no such equations only with %1 together.</translation>
    </message>
    <message>
        <source>и</source>
        <translation>and</translation>
    </message>
    <message>
        <source>При %1 таких уравнений нет, как ни задать %2 %3.</source>
        <translation>With %1 there are no such equations, whatever %2 %3.</translation>
    </message>
    <message>
        <source>диапазон</source>
        <translation>the range of</translation>
    </message>
    <message>
        <source>диапазоны</source>
        <translation>the ranges of</translation>
    </message>
    <message>
        <source>Измените диапазон %1 в окне «Настройки».</source>
        <translation>Change the range of %1 in the &quot;Settings&quot; window.</translation>
    </message>
    <message>
        <source>или</source>
        <translation>or</translation>
    </message>
    <message>
        <source>Измените диапазон %1 параметрами %2.</source>
        <translation>Change the range of %1 with the options %2.</translation>
    </message>
    <message>
        <source>При этих диапазонах коэффициентов нет ни одного уравнения %1.</source>
        <translation>The coefficients&apos; ranges admit no equation %1.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>неизвестная ошибка</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: %2.</source>
        <translation>Could not write the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>Не удалось открыть файл «%1»: %2.</source>
        <translation>Could not open the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл «%1»: %2.</source>
        <translation>Could not read the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Не удалось записать %1: %2.</source>
        <translation>Could not write %1: %2.</translation>
    </message>
</context>
<context>
    <name>Key</name>
    <message>
        <source>Ответы к карточкам %1 – %2</source>
        <translation>Answers to cards %1 – %2</translation>
    </message>
    <message>
        <source>Ответы к карточке %1</source>
        <translation>Answers to card %1</translation>
    </message>
    <message>
        <source>Решения к карточке %1</source>
        <translation>Solutions to card %1</translation>
    </message>
    <message>
        <source>Решения к карточкам %1 – %2</source>
        <translation>Solutions to cards %1 – %2</translation>
    </message>
</context>
<context>
    <name>Kind</name>
    <message>
        <source>все, как в основном окне</source>
        <translation>all, as in the main window</translation>
    </message>
    <message>
        <source>полные</source>
        <translation>complete</translation>
    </message>
    <message>
        <source>неполные</source>
        <translation>incomplete</translation>
    </message>
    <message>
        <source>приведённые (A = 1)</source>
        <translation>reduced (a = 1)</translation>
    </message>
    <message>
        <source>с чётным B (через D1)</source>
        <translation>even b (via D₁)</translation>
    </message>
    <message>
        <source>сколько корней</source>
        <translation>how many roots</translation>
    </message>
    <message>
        <source>Виет: сумма и произведение</source>
        <translation>Vieta: sum and product</translation>
    </message>
    <message>
        <source>Виет: уравнение по корням</source>
        <translation>Vieta: equation from roots</translation>
    </message>
    <message>
        <source>Виет: корень и коэффициент</source>
        <translation>Vieta: root and coefficient</translation>
    </message>
    <message>
        <source>Виет: корни подбором</source>
        <translation>Vieta: roots by inspection</translation>
    </message>
    <message>
        <source>не в стандартном виде</source>
        <translation>not in standard form</translation>
    </message>
</context>
<context>
    <name>Mark</name>
    <message>
        <source>%1 от %2 до %3</source>
        <translation>%1 from %2 to %3</translation>
    </message>
    <message>
        <source>Комплект %1, %2; %3, %4, %5</source>
        <translation>Set %1, %2; %3, %4, %5</translation>
    </message>
    <message>
        <source>без повторов</source>
        <translation>no repeats</translation>
    </message>
    <message>
        <source>повторы разрешены</source>
        <translation>repeats allowed</translation>
    </message>
    <message>
        <source>; уравнения «%1»</source>
        <translation>; equations “%1”</translation>
    </message>
    <message>
        <source>; строка для фамилии</source>
        <translation>; name line</translation>
    </message>
    <message>
        <source>решения, страница %1 из %2</source>
        <translation>solutions, page %1 of %2</translation>
    </message>
    <message>
        <source>ответы, страница %1 из %2</source>
        <translation>answers, page %1 of %2</translation>
    </message>
    <message>
        <source>лист %1 из %2</source>
        <translation>sheet %1 of %2</translation>
    </message>
    <message>
        <source>; по очереди: %1</source>
        <translation>; in turn: %1</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Не удалось собрать документ ODT: %1.</source>
        <translation>Could not put the ODT document together: %1.</translation>
    </message>
    <message>
        <source>нет библиотеки libzip (пакет libzip4)</source>
        <translation>the library libzip is missing (package libzip4)</translation>
    </message>
    <message>
        <source>Лист ещё не заполнен: в файл листа сохранять нечего. Сначала создайте карточки; в PDF можно сохранить и пустой лист.</source>
        <translation>The sheet is not filled yet: there is nothing to save in a sheet file. Make the cards first; a PDF can hold the blank sheet too.</translation>
    </message>
    <message>
        <source>%1 на стандартный вывод</source>
        <translation>%1 to standard output</translation>
    </message>
    <message>
        <source>файл «%1»</source>
        <translation>the file &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>PagesOption</name>
    <message>
        <source>параметр «--pages»: нужно all, cards, key или страницы N-M (с N по M, считая с 1), а не «%1»</source>
        <translation>option &quot;--pages&quot;: needs all, cards, key or pages N-M (N to M, counted from 1), not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>параметр «--pages key»: у этого комплекта нет страниц ключа, ответы стоят рядом с карточками; ключ бывает с «--answers separate» или «--answers solutions»</source>
        <translation>option &quot;--pages key&quot;: this set has no key pages, its answers are beside the cards; a key comes with &quot;--answers separate&quot; or &quot;--answers solutions&quot;</translation>
    </message>
    <message numerus="yes">
        <source>параметр «--pages %1»: в комплекте всего %n страниц</source>
        <translation>
            <numerusform>option &quot;--pages %1&quot;: the set has only %n page</numerusform>
            <numerusform>option &quot;--pages %1&quot;: the set has only %n pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewPrinter</name>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>карточки.pdf</source>
        <translation>cards.pdf</translation>
    </message>
    <message>
        <source>карточки</source>
        <translation>cards</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>У этого комплекта нет страниц ключа: ответы стоят рядом с карточками.</source>
        <translation>This set has no key pages: its answers are beside the cards.</translation>
    </message>
    <message numerus="yes">
        <source>Страницы с %1 по %2, выбранные в «Printer setup», выходят за комплект: в нём %n страниц. Выберите в «Printer setup» другие страницы.</source>
        <translation>
            <numerusform>Pages %1 to %2, chosen in &quot;Printer setup&quot;, go beyond the set: it has %n page. Choose other pages in &quot;Printer setup&quot;.</numerusform>
            <numerusform>Pages %1 to %2, chosen in &quot;Printer setup&quot;, go beyond the set: it has %n pages. Choose other pages in &quot;Printer setup&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Среди страниц с %1 по %2, выбранных в «Printer setup», нет страниц ключа.</source>
        <translation>Pages %1 to %2, chosen in &quot;Printer setup&quot;, hold no key pages.</translation>
    </message>
    <message>
        <source>Среди страниц с %1 по %2, выбранных в «Printer setup», нет карточек.</source>
        <translation>Pages %1 to %2, chosen in &quot;Printer setup&quot;, hold no cards.</translation>
    </message>
    <message>
        <source>Карточки: квадратные уравнения</source>
        <translation>Cards: quadratic equations</translation>
    </message>
    <message>
        <source>Не удалось начать печать на принтере «%1».</source>
        <translation>Printing on the printer &quot;%1&quot; could not start.</translation>
    </message>
    <message>
        <source>Не удалось начать печать в файл «%1»: его нельзя создать или записать.</source>
        <translation>Printing to the file &quot;%1&quot; could not start: it cannot be created or written.</translation>
    </message>
    <message>
        <source>Печать не завершилась: принтер отказал.</source>
        <translation>Printing did not finish: the printer failed.</translation>
    </message>
    <message numerus="yes">
        <source>Напечатано в файл «%1»: %n страниц</source>
        <translation>
            <numerusform>Printed to the file &quot;%1&quot;: %n page</numerusform>
            <numerusform>Printed to the file &quot;%1&quot;: %n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Отправлено на принтер «%1»: %n страниц</source>
        <translation>
            <numerusform>Sent to the printer &quot;%1&quot;: %n page</numerusform>
            <numerusform>Sent to the printer &quot;%1&quot;: %n pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Комплект…</source>
        <translation>Class set…</translation>
    </message>
    <message>
        <source>Комплект для класса: много листов, ключ с ответами, без повторов</source>
        <translation>A set for the class: many sheets, a key with the answers, no repeats</translation>
    </message>
    <message>
        <source>Печатать:</source>
        <translation>Print:</translation>
    </message>
    <message>
        <source>Что напечатает «Print»: весь комплект, только карточки для учеников или только ключ; страницы, выбранные в «Printer setup», берутся из них.</source>
        <translation>What &quot;Print&quot; prints: the whole set, only the cards for the students or only the key; the pages chosen in &quot;Printer setup&quot; are taken from these.</translation>
    </message>
    <message>
        <source>всё</source>
        <translation>all</translation>
    </message>
    <message>
        <source>только карточки</source>
        <translation>cards only</translation>
    </message>
    <message>
        <source>только ключ</source>
        <translation>key only</translation>
    </message>
    <message>
        <source>Проверка принтера…</source>
        <translation>Checking the printer…</translation>
    </message>
    <message>
        <source>Сохранение листа</source>
        <translation>Saving the sheet</translation>
    </message>
    <message>
        <source>Загрузка листа</source>
        <translation>Loading a sheet</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>Служба печати не отвечает, поэтому напечатать лист сейчас нельзя.
Лист можно сохранить в файл PDF кнопкой «Save Report» и напечатать его позже.</source>
        <translation>The print service does not answer, so the sheet cannot be printed now.
The sheet can be saved as a PDF file with &quot;Save Report&quot; and printed later.</translation>
    </message>
    <message>
        <source>Принтер не установлен, печатать не на чем.
Лист можно сохранить в файл PDF кнопкой «Save Report» или выбрать печать в файл в «Printer setup».</source>
        <translation>No printer is installed, there is nothing to print on.
The sheet can be saved as a PDF file with &quot;Save Report&quot;, or printing to a file chosen in &quot;Printer setup&quot;.</translation>
    </message>
    <message>
        <source>Принтер «%1» отказался принять задание: сейчас он не принимает заданий.
Лист можно сохранить в файл PDF кнопкой «Save Report» или выбрать другой принтер в «Printer setup».</source>
        <translation>The printer &quot;%1&quot; refused the job: it does not accept jobs now.
The sheet can be saved as a PDF file with &quot;Save Report&quot;, or another printer chosen in &quot;Printer setup&quot;.</translation>
    </message>
</context>
<context>
    <name>ReportFiles</name>
    <message>
        <source>Документ ODT (*.odt)</source>
        <translation>ODT document (*.odt)</translation>
    </message>
    <message>
        <source>Лист карточек (*.json)</source>
        <translation>Sheet of cards (*.json)</translation>
    </message>
    <message>
        <source>карточки</source>
        <translation>cards</translation>
    </message>
</context>
<context>
    <name>ServeModule</name>
    <message>
        <source>не удалось загрузить веб-версию программы: %1</source>
        <translation>could not load the program&apos;s web edition: %1</translation>
    </message>
</context>
<context>
    <name>ServeRun</name>
    <message>
        <source>не удалось открыть адрес %1 для сервера: %2</source>
        <translation>could not open the address %1 for the server: %2</translation>
    </message>
    <message>
        <source>сервер слушает %1 (остановить: Ctrl-C или SIGTERM)</source>
        <translation>the server listens on %1 (to stop it: Ctrl-C or SIGTERM)</translation>
    </message>
    <message>
        <source>сервер остановился сам: не удалось принять соединение</source>
        <translation>the server stopped by itself: a connection could not be accepted</translation>
    </message>
    <message>
        <source>адрес недоступен</source>
        <translation>the address is not available</translation>
    </message>
</context>
<context>
    <name>SetDialog</name>
    <message>
        <source>два корня</source>
        <translation>two roots</translation>
    </message>
    <message>
        <source>один корень</source>
        <translation>one root</translation>
    </message>
    <message>
        <source>нет корней</source>
        <translation>no roots</translation>
    </message>
    <message numerus="yes">
        <source>%n разных уравнений</source>
        <translation>
            <numerusform>%n different equation</numerusform>
            <numerusform>%n different equations</numerusform>
        </translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>«%1»: %2; повторы возможны, и на одном листе тоже.</source>
        <translation>&quot;%1&quot;: %2; repeats are possible, on one sheet too.</translation>
    </message>
    <message>
        <source>«%1»: %2; в этом комплекте ни одно не повторится.</source>
        <translation>&quot;%1&quot;: %2; none repeats in this set.</translation>
    </message>
    <message>
        <source>«%1»: %2; без повторов хватит не всем строкам: повторятся «%3».</source>
        <translation>&quot;%1&quot;: %2; without repeats not every row has enough: &quot;%3&quot; will repeat.</translation>
    </message>
    <message>
        <source>», «</source>
        <translation>&quot;, &quot;</translation>
    </message>
    <message>
        <source>При этих диапазонах нет ни одного уравнения.</source>
        <translation>These ranges admit no equation.</translation>
    </message>
    <message>
        <source>%1; повторы возможны, и на одном листе тоже.</source>
        <translation>%1; repeats are possible, on one sheet too.</translation>
    </message>
    <message>
        <source>%1: меньше, чем строк на листе, уравнения повторятся и на одном листе.</source>
        <translation>%1: fewer than the rows of a sheet, equations will repeat on one sheet too.</translation>
    </message>
    <message numerus="yes">
        <source>%1: без повторов хватит на %n листов, в этом комплекте ни одно не повторится.</source>
        <translation>
            <numerusform>%1: enough for %n sheet without repeats, none repeats in this set.</numerusform>
            <numerusform>%1: enough for %n sheets without repeats, none repeats in this set.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: без повторов хватит на %n листов, дальше уравнения повторятся, но не на одном листе.</source>
        <translation>
            <numerusform>%1: enough for %n sheet without repeats, then equations repeat, but not on one sheet.</numerusform>
            <numerusform>%1: enough for %n sheets without repeats, then equations repeat, but not on one sheet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Комплект</source>
        <translation>Class set</translation>
    </message>
    <message>
        <source>С другим номером другие листы; 0 — листы кнопки «Создать карточки».</source>
        <translation>Another number gives other sheets; 0 gives the sheets of &quot;Make cards&quot;.</translation>
    </message>
    <message>
        <source>Без повторов</source>
        <translation>No repeats</translation>
    </message>
    <message>
        <source>рядом с карточками</source>
        <translation>beside the cards</translation>
    </message>
    <message>
        <source>отдельно, после листов</source>
        <translation>separately, after the sheets</translation>
    </message>
    <message>
        <source>отдельно, с решениями</source>
        <translation>separately, with solutions</translation>
    </message>
    <message>
        <source>Строка для фамилии</source>
        <translation>Name line</translation>
    </message>
    <message>
        <source>Строки «Фамилия, имя ____» и «Класс ____» на каждой карточке, на месте ответов; только когда ответы отдельно.</source>
        <translation>The lines &quot;Name ____&quot; and &quot;Class ____&quot; on every card, in place of the answers; only when the answers are separate.</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Листов:</source>
        <translation>Sheets:</translation>
    </message>
    <message>
        <source>Первая карточка:</source>
        <translation>First card:</translation>
    </message>
    <message>
        <source>Номер комплекта:</source>
        <translation>Set number:</translation>
    </message>
    <message>
        <source>Уравнения:</source>
        <translation>Equations:</translation>
    </message>
    <message>
        <source>Ответы:</source>
        <translation>Answers:</translation>
    </message>
    <message>
        <source>Оформление:</source>
        <translation>Look:</translation>
    </message>
    <message>
        <source>Заголовок:</source>
        <translation>Heading:</translation>
    </message>
    <message>
        <source>как в основном окне</source>
        <translation>as in the main window</translation>
    </message>
    <message>
        <source>как в учебнике</source>
        <translation>as in a textbook</translation>
    </message>
    <message>
        <source>например, Самостоятельная работа</source>
        <translation>for example, Quiz</translation>
    </message>
    <message>
        <source>Сегодняшняя дата</source>
        <translation>Today&apos;s date</translation>
    </message>
    <message>
        <source>Крупный шрифт</source>
        <translation>Large print</translation>
    </message>
    <message>
        <source>Такой заголовок не напечатать: %1.</source>
        <translation>This heading cannot be printed: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n разных заданий</source>
        <translation>
            <numerusform>%n different task</numerusform>
            <numerusform>%n different tasks</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: меньше, чем строк на листе, задания повторятся и на одном листе.</source>
        <translation>%1: fewer than the rows of a sheet, tasks will repeat on one sheet too.</translation>
    </message>
    <message numerus="yes">
        <source>%1: без повторов хватит на %n листов, дальше задания повторятся, но не на одном листе.</source>
        <translation>
            <numerusform>%1: enough for %n sheet without repeats, then tasks repeat, but not on one sheet.</numerusform>
            <numerusform>%1: enough for %n sheets without repeats, then tasks repeat, but not on one sheet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Задания в предложениях ставятся только как в учебнике.</source>
        <translation>Tasks in sentences are set only as in the textbook.</translation>
    </message>
    <message>
        <source>Уравнения не в стандартном виде не помещаются в карточку основного окна: они печатаются как в учебнике.</source>
        <translation>Equations not in standard form do not fit the main window&apos;s card: they are set as in a textbook.</translation>
    </message>
    <message>
        <source>смешанные</source>
        <translation>mixed</translation>
    </message>
    <message>
        <source>Строки каждой карточки берут отмеченные виды по очереди.</source>
        <translation>The rows of every card take the ticked kinds in turn.</translation>
    </message>
    <message>
        <source>Отметьте от двух до %1 видов: строки карточки берут их по очереди.</source>
        <translation>Tick two to %1 kinds: the rows of a card take them in turn.</translation>
    </message>
    <message>
        <source>«%1» — %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>По очереди: %1; повторы возможны, и на одном листе тоже.</source>
        <translation>In turn: %1; repeats are possible, on one sheet too.</translation>
    </message>
    <message>
        <source>По очереди: %1; в этом комплекте ни одно не повторится.</source>
        <translation>In turn: %1; none repeats in this set.</translation>
    </message>
    <message>
        <source>По очереди: %1; без повторов хватит не всем строкам: повторятся «%2».</source>
        <translation>In turn: %1; without repeats not every row has enough: &quot;%2&quot; will repeat.</translation>
    </message>
    <message>
        <source>нет, оба корня</source>
        <translation>no, both roots</translation>
    </message>
    <message>
        <source>больший из корней</source>
        <translation>the larger root</translation>
    </message>
    <message>
        <source>меньший из корней</source>
        <translation>the smaller root</translation>
    </message>
    <message>
        <source>сумма корней</source>
        <translation>the sum of the roots</translation>
    </message>
    <message>
        <source>произведение корней</source>
        <translation>the product of the roots</translation>
    </message>
    <message>
        <source>Ответ как в ОГЭ:</source>
        <translation>Answer as in the exam:</translation>
    </message>
    <message>
        <source>Не для уравнений «%1»: среди них бывают уравнения без корней, ответить одним числом нельзя.</source>
        <translation>Not for equations &quot;%1&quot;: some of them have no root, so no one number answers them.</translation>
    </message>
    <message>
        <source>Одно число в ответ, как в ОГЭ: больший или меньший корень, их сумма или произведение.</source>
        <translation>One number for an answer, as in the state exam: the larger or the smaller root, their sum or their product.</translation>
    </message>
    <message>
        <source>Не для заданий «%1»: у них свои ответы, ответить одним числом нельзя.</source>
        <translation>Not for the tasks &quot;%1&quot;: they have answers of their own, so no one number answers them.</translation>
    </message>
</context>
<context>
    <name>SetQuery</name>
    <message>
        <source>нужна дата вида 2026-12-25, а не «%1»</source>
        <translation>needs a date like 2026-12-25, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>параметр «%1»: нужно 1 или 0, а не «%2»</source>
        <translation>parameter &quot;%1&quot;: needs 1 or 0, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>параметр «%1»: нужно целое число от %2 до %3, а не «%4»</source>
        <translation>parameter &quot;%1&quot;: needs a whole number from %2 to %3, not &quot;%4&quot;</translation>
    </message>
    <message>
        <source>параметр «%1»: нужно %2, а не «%3»</source>
        <translation>parameter &quot;%1&quot;: needs %2, not &quot;%3&quot;</translation>
    </message>
    <message>
        <source>параметр «%1»: %2</source>
        <translation>parameter &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>неверная запись в запросе: «%1» (не текст UTF-8)</source>
        <translation>a broken piece of the query: &quot;%1&quot; (not UTF-8 text)</translation>
    </message>
    <message>
        <source>неверная запись в запросе: «%1» (после «%» нужны две шестнадцатеричные цифры)</source>
        <translation>a broken piece of the query: &quot;%1&quot; (a &quot;%&quot; needs two hexadecimal digits after it)</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown parameter &quot;%1&quot;</translation>
    </message>
    <message>
        <source>параметр «%1» действует только для изображения страницы</source>
        <translation>parameter &quot;%1&quot; works only for the image of a page</translation>
    </message>
    <message>
        <source>параметр «%1» задан дважды</source>
        <translation>parameter &quot;%1&quot; is given twice</translation>
    </message>
    <message>
        <source>«name-line» действует только вместе с «answers=separate» или «answers=solutions»: рядом с ответами места для строки нет</source>
        <translation>&quot;name-line&quot; works only with &quot;answers=separate&quot; or &quot;answers=solutions&quot;: beside the answers there is no room for it</translation>
    </message>
    <message>
        <source>«kind=%1»: задания в предложениях ставятся только в оформлении учебника, «look=classic» для них нет</source>
        <translation>&quot;kind=%1&quot;: tasks in sentences are set only in the textbook&apos;s look, there is no &quot;look=classic&quot; for them</translation>
    </message>
    <message>
        <source>«%1» действует только вместе с «look=textbook»</source>
        <translation>&quot;%1&quot; works only together with &quot;look=textbook&quot;</translation>
    </message>
    <message>
        <source>параметр «%1»: вид «%2» назван дважды</source>
        <translation>parameter &quot;%1&quot;: the kind &quot;%2&quot; is named twice</translation>
    </message>
    <message>
        <source>параметр «%1»: по очереди на карточке не больше %2 видов</source>
        <translation>parameter &quot;%1&quot;: a card takes at most %2 kinds in turn</translation>
    </message>
    <message>
        <source>параметр «kind»: для смешанных карточек нужно отметить от 2 до %1 видов: строки карточки берут их по очереди</source>
        <translation>parameter &quot;kind&quot;: mixed cards need 2 to %1 kinds ticked: the rows of a card take them in turn</translation>
    </message>
    <message>
        <source>«exam» не сочетается с «kind=%1»: у заданий по теореме Виета свои ответы, ответить одним числом нельзя</source>
        <translation>&quot;exam&quot; does not go with &quot;kind=%1&quot;: tasks by Vieta&apos;s theorem have answers of their own, so no one number answers them</translation>
    </message>
    <message>
        <source>«exam» не сочетается с «kind=%1»: в строках этого вида бывают уравнения без корней, ответить одним числом нельзя</source>
        <translation>&quot;exam&quot; does not go with &quot;kind=%1&quot;: rows of that kind may have no root, so no one number answers them</translation>
    </message>
</context>
<context>
    <name>SheetFile</name>
    <message>
        <source>заголовок пуст</source>
        <translation>the title is empty</translation>
    </message>
    <message>
        <source>заголовок длиннее %1 символов</source>
        <translation>the title is longer than %1 characters</translation>
    </message>
    <message>
        <source>в заголовке недопустимый символ U+%1</source>
        <translation>the title holds the character U+%1, which is not allowed</translation>
    </message>
    <message>
        <source>текст «%1» не соответствует коэффициентам: должно быть «%2»</source>
        <translation>the text &quot;%1&quot; does not match the coefficients: it should be &quot;%2&quot;</translation>
    </message>
    <message>
        <source>коэффициент «a» равен нулю</source>
        <translation>the coefficient &quot;a&quot; is zero</translation>
    </message>
    <message>
        <source>уравнение не подходит к виду «%1»</source>
        <translation>the equation is not of the kind &quot;%1&quot;</translation>
    </message>
    <message>
        <source>у уравнения нет двух различных действительных корней (D = %1)</source>
        <translation>the equation has no two different real roots (D = %1)</translation>
    </message>
    <message>
        <source>корни уравнения — не целые числа и не половины</source>
        <translation>the roots of the equation are neither whole numbers nor halves</translation>
    </message>
    <message>
        <source> (или то же с запятой)</source>
        <translation> (or the same with a comma)</translation>
    </message>
    <message>
        <source>в ответе десятичный разделитель «%1», а в строках выше «%2»; в файле листа он один</source>
        <translation>the answer&apos;s decimal separator is &quot;%1&quot;, the rows above have &quot;%2&quot;; a sheet file has one</translation>
    </message>
    <message>
        <source>не закрыт объект</source>
        <translation>an object is not closed</translation>
    </message>
    <message>
        <source>нет двоеточия после ключа</source>
        <translation>a colon is missing after a key</translation>
    </message>
    <message>
        <source>не закрыт массив</source>
        <translation>an array is not closed</translation>
    </message>
    <message>
        <source>нет запятой между значениями</source>
        <translation>a comma is missing between values</translation>
    </message>
    <message>
        <source>недопустимое значение</source>
        <translation>a value that is not allowed</translation>
    </message>
    <message>
        <source>текст оборвался на числе</source>
        <translation>the text ends inside a number</translation>
    </message>
    <message>
        <source>недопустимое число</source>
        <translation>a number that is not allowed</translation>
    </message>
    <message>
        <source>недопустимая escape-последовательность</source>
        <translation>an escape sequence that is not allowed</translation>
    </message>
    <message>
        <source>недопустимый UTF-8 в строке</source>
        <translation>a string with UTF-8 that is not allowed</translation>
    </message>
    <message>
        <source>не закрыта строка</source>
        <translation>a string is not closed</translation>
    </message>
    <message>
        <source>ожидался объект</source>
        <translation>an object was expected</translation>
    </message>
    <message>
        <source>слишком глубокая вложенность</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <source>документ слишком велик</source>
        <translation>the document is too large</translation>
    </message>
    <message>
        <source>лишний текст после конца документа</source>
        <translation>more text after the end of the document</translation>
    </message>
    <message>
        <source>ошибка разбора</source>
        <translation>a parse error</translation>
    </message>
    <message>
        <source>верхний уровень — не объект JSON</source>
        <translation>the top level is not a JSON object</translation>
    </message>
    <message>
        <source>в «%1» должен быть ровно один лист, а их %2</source>
        <translation>&quot;%1&quot; must hold exactly one sheet, not %2</translation>
    </message>
    <message>
        <source>в «%1» должно быть от 1 до %3 листов, а их %2</source>
        <translation>&quot;%1&quot; must hold 1 to %3 sheets, not %2</translation>
    </message>
    <message>
        <source>«%1» — не язык листа: нужно en</source>
        <translation>&quot;%1&quot; is not a language of the pages: needs en</translation>
    </message>
    <message>
        <source>«%1» — не место ответов: нужно %2 или %3</source>
        <translation>&quot;%1&quot; is not a place of the answers: needs %2 or %3</translation>
    </message>
    <message>
        <source>«%1» — не true</source>
        <translation>&quot;%1&quot; is not true</translation>
    </message>
    <message>
        <source>«%1» бывает только с «%2»: %3</source>
        <translation>&quot;%1&quot; comes only with &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>«%1» — не оформление: нужно %2</source>
        <translation>&quot;%1&quot; is not a look: needs %2</translation>
    </message>
    <message>
        <source>«%1» — не строка</source>
        <translation>&quot;%1&quot; is not a string</translation>
    </message>
    <message>
        <source>«%1» — не дата вида 2026-12-25</source>
        <translation>&quot;%1&quot; is not a date like 2026-12-25</translation>
    </message>
    <message>
        <source>«%1» — не размер шрифта: нужно %2</source>
        <translation>&quot;%1&quot; is not a font size: needs %2</translation>
    </message>
    <message>
        <source>строка комплекта «%1» пуста</source>
        <translation>the set&apos;s line &quot;%1&quot; is empty</translation>
    </message>
    <message>
        <source>строка комплекта «%1» длиннее %2 символов</source>
        <translation>the set&apos;s line &quot;%1&quot; is longer than %2 characters</translation>
    </message>
    <message>
        <source>в строке комплекта «%1» недопустимый символ U+%2</source>
        <translation>the set&apos;s line &quot;%1&quot; holds the character U+%2, which is not allowed</translation>
    </message>
    <message>
        <source>в «%1» должно быть ровно четыре карточки, а их %2</source>
        <translation>&quot;%1&quot; must hold exactly four cards, not %2</translation>
    </message>
    <message>
        <source>номер</source>
        <translation>the number</translation>
    </message>
    <message>
        <source>за карточкой %1 должна идти карточка %2</source>
        <translation>card %1 must be followed by card %2</translation>
    </message>
    <message>
        <source>в «%1» должно быть ровно пять строк, а их %2</source>
        <translation>&quot;%1&quot; must hold exactly five rows, not %2</translation>
    </message>
    <message>
        <source>коэффициент «%1» равен нулю</source>
        <translation>the coefficient &quot;%1&quot; is zero</translation>
    </message>
    <message>
        <source>не объект JSON</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>нет ключа «%1»</source>
        <translation>the key &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>лишний ключ «%1»</source>
        <translation>the key &quot;%1&quot; does not belong here</translation>
    </message>
    <message>
        <source>«%1» — не массив</source>
        <translation>&quot;%1&quot; is not an array</translation>
    </message>
    <message>
        <source>«%1» — не целое число</source>
        <translation>&quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <source>%1 «%2» вне диапазона %3</source>
        <translation>%1 &quot;%2&quot; is outside the range %3</translation>
    </message>
    <message>
        <source>коэффициент</source>
        <translation>the coefficient</translation>
    </message>
    <message>
        <source>текст «%1» длиннее %2 символов</source>
        <translation>the text &quot;%1&quot; is longer than %2 characters</translation>
    </message>
    <message>
        <source>текст «%1» содержит недопустимый символ</source>
        <translation>the text &quot;%1&quot; holds a character that is not allowed</translation>
    </message>
    <message>
        <source>текст «%1» содержит управляющий символ</source>
        <translation>the text &quot;%1&quot; holds a control character</translation>
    </message>
    <message>
        <source>ключ «%1» повторяется</source>
        <translation>the key &quot;%1&quot; is given twice</translation>
    </message>
    <message>
        <source>невидимый символ U+FEFF (метка порядка байтов) в позиции %1</source>
        <translation>the invisible character U+FEFF (a byte order mark) at position %1</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Лист %1</source>
        <translation>Sheet %1</translation>
    </message>
    <message>
        <source>Лист</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Лист %1, карточка %2</source>
        <translation>Sheet %1, card %2</translation>
    </message>
    <message>
        <source>Лист %1, %2-я карточка</source>
        <translation>Sheet %1, card %2 of the sheet</translation>
    </message>
    <message>
        <source>Карточка %1</source>
        <translation>Card %1</translation>
    </message>
    <message>
        <source>%1-я карточка листа</source>
        <translation>Card %1 of the sheet</translation>
    </message>
    <message>
        <source>Лист %1, карточка %2, строка %3</source>
        <translation>Sheet %1, card %2, row %3</translation>
    </message>
    <message>
        <source>Лист %1, %2-я карточка, строка %3</source>
        <translation>Sheet %1, card %2 of the sheet, row %3</translation>
    </message>
    <message>
        <source>Карточка %1, строка %2</source>
        <translation>Card %1, row %2</translation>
    </message>
    <message>
        <source>%1-я карточка листа, строка %2</source>
        <translation>Card %1 of the sheet, row %2</translation>
    </message>
    <message>
        <source>Файл больше 1 МиБ: это не файл листа.</source>
        <translation>The file is larger than 1 MiB: it is no sheet file.</translation>
    </message>
    <message>
        <source>Файл больше 3 МиБ: это не файл комплекта.</source>
        <translation>The file is larger than 3 MiB: it is no set file.</translation>
    </message>
    <message>
        <source>Файл пуст.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>Файл не является документом JSON: %1 (позиция %2).</source>
        <translation>The file is not a JSON document: %1 (position %2).</translation>
    </message>
    <message>
        <source>текст «%1» не соответствует данным задания: должно быть «%2»</source>
        <translation>the text &quot;%1&quot; does not match the task&apos;s data: it should be &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 — не корень уравнения</source>
        <translation>%1 is not a root of the equation</translation>
    </message>
    <message>
        <source>«%1» — не вид уравнений: нужно одно из %2</source>
        <translation>&quot;%1&quot; is not a kind of equations: needs one of %2</translation>
    </message>
    <message>
        <source>«%1» — не коэффициент: нужно p или q</source>
        <translation>&quot;%1&quot; is not a coefficient: needs p or q</translation>
    </message>
    <message>
        <source>корень</source>
        <translation>the root</translation>
    </message>
    <message>
        <source>«%1» и «%2» вместе не бывают</source>
        <translation>&quot;%1&quot; and &quot;%2&quot; never come together</translation>
    </message>
    <message>
        <source>уравнения вида «%1» бывают только с «%2»: %3</source>
        <translation>equations of the kind &quot;%1&quot; come only with &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>«%1» — не виды уравнений по очереди: нужно от 2 до %2 разных из %3, %4</source>
        <translation>&quot;%1&quot; is not kinds of equations in turn: it must be 2 to %2 different ones of %3, %4</translation>
    </message>
    <message>
        <source>«%1» бывает только у уравнений вида «%2»</source>
        <translation>&quot;%1&quot; comes only with equations of the kind &quot;%2&quot;</translation>
    </message>
    <message>
        <source>«%1» — не вид записи уравнения: нужно одно из sides, product, square, times</source>
        <translation>&quot;%1&quot; is not a shape of an equation: it must be one of sides, product, square, times</translation>
    </message>
    <message>
        <source>в «%1» должно быть чисел: %3 (вид «%4»), а их %2</source>
        <translation>&quot;%1&quot; must hold %3 numbers (shape &quot;%4&quot;), not %2</translation>
    </message>
    <message>
        <source>в «%1» не целое число от %2</source>
        <translation>&quot;%1&quot; holds a number that is not a whole number from %2</translation>
    </message>
    <message>
        <source>уравнение «%1» программа так не пишет</source>
        <translation>the program never writes the equation &quot;%1&quot; so</translation>
    </message>
    <message>
        <source>текст «%1» не соответствует числам: должно быть «%2»</source>
        <translation>the text &quot;%1&quot; does not match the numbers: it must be &quot;%2&quot;</translation>
    </message>
    <message>
        <source>уравнение «%1» приводится к виду %2, а не к коэффициентам строки</source>
        <translation>the equation &quot;%1&quot; comes to %2, not to the row&apos;s coefficients</translation>
    </message>
    <message>
        <source>«%1» — не ответ как в ОГЭ: нужно larger, smaller, sum или product</source>
        <translation>&quot;%1&quot; is not an exam answer: it must be larger, smaller, sum or product</translation>
    </message>
    <message>
        <source>«%1» не бывает с уравнениями вида «%2»: в них бывают уравнения без корней</source>
        <translation>&quot;%1&quot; never comes with equations of the kind &quot;%2&quot;: some of them have no root</translation>
    </message>
    <message>
        <source>«%1» не бывает с заданиями вида «%2»: у них свои ответы</source>
        <translation>&quot;%1&quot; never comes with tasks of the kind &quot;%2&quot;: they have answers of their own</translation>
    </message>
</context>
<context>
    <name>SheetFont</name>
    <message>
        <source>Нет шрифта Liberation Serif, которым печатаются карточки: без него тексты листа вышли бы другой ширины или не вышли бы вовсе. Установите пакет fonts-liberation2 (sudo apt install fonts-liberation2).</source>
        <translation>The font Liberation Serif, in which the cards are printed, is missing: without it the sheet&apos;s texts would come out in other widths or not at all. Install the package fonts-liberation2 (sudo apt install fonts-liberation2).</translation>
    </message>
</context>
<context>
    <name>SheetFontWarning</name>
    <message>
        <source>Нет шрифта</source>
        <translation>Font missing</translation>
    </message>
</context>
<context>
    <name>Solution</name>
    <message>
        <source>%1, корней нет</source>
        <translation>%1, no real roots</translation>
    </message>
    <message>
        <source>%1, уравнение имеет один корень: %2</source>
        <translation>%1, the equation has one root: %2</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Ответ: %1; %2.</source>
        <translation>Answer: %1; %2.</translation>
    </message>
    <message>
        <source>Ответ: %1.</source>
        <translation>Answer: %1.</translation>
    </message>
    <message>
        <source>Ответ: корней нет.</source>
        <translation>Answer: no real roots.</translation>
    </message>
    <message>
        <source>По теореме Виета %1, %2</source>
        <translation>By Vieta&apos;s theorem %1, %2</translation>
    </message>
    <message>
        <source>%1: %2 и %3</source>
        <translation>%1: %2 and %3</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Алгебра 8 класс.</source>
        <translation>Algebra, Grade 8.</translation>
    </message>
    <message>
        <source>Сомбрель v 1.0   Тирвань 2005 год.</source>
        <translation>Sombrel v 1.0   Tirvan 2005.</translation>
    </message>
    <message>
        <source>К в а д р а т н ы е     у р а в н е н и я</source>
        <translation>Q u a d r a t i c     e q u a t i o n s</translation>
    </message>
    <message>
        <source>Генератор карточек с заданиями по алгебре по теме квадратные уравнения  </source>
        <translation>A generator of algebra task cards on quadratic equations  </translation>
    </message>
    <message>
        <source>Создать карточки</source>
        <translation>Make cards</translation>
    </message>
    <message>
        <source>Напечатать карточки</source>
        <translation>Print cards</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Принять</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Минимальное значение</source>
        <translation>Minimum value</translation>
    </message>
    <message>
        <source>Максимальное значение</source>
        <translation>Maximum value</translation>
    </message>
    <message>
        <source>Коэфициент А</source>
        <translation>Coefficient A</translation>
    </message>
    <message>
        <source>Коэфициент В</source>
        <translation>Coefficient B</translation>
    </message>
    <message>
        <source>Коэфициент С</source>
        <translation>Coefficient C</translation>
    </message>
    <message>
        <source>Номер первой карточки </source>
        <translation>Number of the first card </translation>
    </message>
    <message>
        <source>Нет уравнений для этих диапазонов</source>
        <translation>No equations for these ranges</translation>
    </message>
    <message>
        <source>Подходящих уравнений: %1</source>
        <translation>Suitable equations: %1</translation>
    </message>
    <message>
        <source>При этих диапазонах нет ни одного подходящего уравнения. Расширьте диапазоны или нажмите «По умолчанию».</source>
        <translation>These ranges admit no suitable equation. Widen the ranges or press &quot;Defaults&quot;.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Завершение работы...</source>
        <translation>Exiting...</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Завершить работу ?</source>
        <translation>Exit the program?</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Карточки: квадратные уравнения — комплект</source>
        <translation>Task cards: quadratic equations — a class set</translation>
    </message>
    <message>
        <source>Карточки: квадратные уравнения</source>
        <translation>Task cards: quadratic equations</translation>
    </message>
    <message>
        <source>Комплект для класса: у каждого ученика своя карточка, у учителя — ответы.
Одни и те же параметры всегда дают одни и те же карточки.</source>
        <translation>A class set: every student a card of their own, the teacher the answers.
The same settings always give the same cards.</translation>
    </message>
    <message>
        <source>Комплект</source>
        <translation>Class set</translation>
    </message>
    <message>
        <source>Листов:</source>
        <translation>Sheets:</translation>
    </message>
    <message>
        <source>Первая карточка:</source>
        <translation>First card:</translation>
    </message>
    <message>
        <source>Номер комплекта:</source>
        <translation>Set number:</translation>
    </message>
    <message>
        <source>С другим номером другие листы; 0 — листы кнопки «Создать карточки».</source>
        <translation>Another number gives other sheets; 0 gives the sheets of “Make cards”.</translation>
    </message>
    <message>
        <source>Уравнения:</source>
        <translation>Equations:</translation>
    </message>
    <message>
        <source>смешанные</source>
        <translation>mixed</translation>
    </message>
    <message>
        <source>Отметьте от двух до 5 видов: строки карточки берут их по очереди.</source>
        <translation>Tick two to 5 kinds: the rows of a card take them in turn.</translation>
    </message>
    <message>
        <source>Виды по очереди:</source>
        <translation>Kinds in turn:</translation>
    </message>
    <message>
        <source>Для «смешанные»: строки каждой карточки берут отмеченные виды по очереди.</source>
        <translation>For “mixed”: the rows of every card take the ticked kinds in turn.</translation>
    </message>
    <message>
        <source>Без повторов</source>
        <translation>No repeats</translation>
    </message>
    <message>
        <source>Ответы:</source>
        <translation>Answers:</translation>
    </message>
    <message>
        <source>рядом с карточками</source>
        <translation>beside the cards</translation>
    </message>
    <message>
        <source>отдельно, после листов</source>
        <translation>separately, after the sheets</translation>
    </message>
    <message>
        <source>отдельно, с решениями</source>
        <translation>separately, with solutions</translation>
    </message>
    <message>
        <source>Ответ как в ОГЭ:</source>
        <translation>Answer as in the exam:</translation>
    </message>
    <message>
        <source>нет, оба корня</source>
        <translation>no, both roots</translation>
    </message>
    <message>
        <source>больший из корней</source>
        <translation>the larger root</translation>
    </message>
    <message>
        <source>меньший из корней</source>
        <translation>the smaller root</translation>
    </message>
    <message>
        <source>сумма корней</source>
        <translation>the sum of the roots</translation>
    </message>
    <message>
        <source>произведение корней</source>
        <translation>the product of the roots</translation>
    </message>
    <message>
        <source>Не для уравнений «%1»: среди них бывают уравнения без корней, ответить одним числом нельзя.</source>
        <translation>Not for equations “%1”: some of them have no root, so no one number answers them.</translation>
    </message>
    <message>
        <source>Не для заданий «%1»: у них свои ответы, ответить одним числом нельзя.</source>
        <translation>Not for the tasks “%1”: they have answers of their own, so no one number answers them.</translation>
    </message>
    <message>
        <source>Одно число в ответ, как в ОГЭ: больший или меньший корень, их сумма или произведение.</source>
        <translation>One number for an answer, as in the state exam: the larger or the smaller root, their sum or their product.</translation>
    </message>
    <message>
        <source>Строка для фамилии</source>
        <translation>Name line</translation>
    </message>
    <message>
        <source>Строки «Фамилия, имя ____» и «Класс ____» на каждой карточке,
на месте ответов; только когда ответы отдельно.</source>
        <translation>Lines for the student’s name and class on every card, in place of
the answers; only when the answers are separate.</translation>
    </message>
    <message>
        <source>Оформление:</source>
        <translation>Look:</translation>
    </message>
    <message>
        <source>как в основном окне</source>
        <translation>as in the main window</translation>
    </message>
    <message>
        <source>как в учебнике</source>
        <translation>as in a textbook</translation>
    </message>
    <message>
        <source>Заголовок:</source>
        <translation>Heading:</translation>
    </message>
    <message>
        <source>Например «Самостоятельная работа»: над заданием каждой карточки.</source>
        <translation>For example “Quiz”: above every card’s task.</translation>
    </message>
    <message>
        <source>Дата на карточках</source>
        <translation>Date on the cards</translation>
    </message>
    <message>
        <source>Дата:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Сегодняшняя по часам этого компьютера, или другой день. Ссылка
хранит сам день: по ней карточки те же в любой день.</source>
        <translation>Today by this computer’s clock, or another day. The link keeps the
day itself: it gives the same cards on any day.</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Print:</translation>
    </message>
    <message>
        <source>обычный</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>крупный</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Язык карточек:</source>
        <translation>Language of the cards:</translation>
    </message>
    <message>
        <source>Ссылка всегда называет язык: по ней у всех те же карточки.</source>
        <translation>The link always names the language: it gives everyone the same cards.</translation>
    </message>
    <message>
        <source>Заголовок, дата и крупный шрифт — только в оформлении «как в
учебнике».</source>
        <translation>The title, the date and large print only in the look “as in a textbook”.</translation>
    </message>
    <message>
        <source>Диапазоны коэффициентов</source>
        <translation>Ranges of the coefficients</translation>
    </message>
    <message>
        <source>Коэффициент берётся от нижней настройки L до L + 2·U − 1, где U — верхняя.</source>
        <translation>A coefficient is drawn from the lower setting L to L + 2·U − 1, U being the upper one.</translation>
    </message>
    <message>
        <source>A, нижняя:</source>
        <translation>A, lower:</translation>
    </message>
    <message>
        <source>A, верхняя:</source>
        <translation>A, upper:</translation>
    </message>
    <message>
        <source>B, нижняя:</source>
        <translation>B, lower:</translation>
    </message>
    <message>
        <source>B, верхняя:</source>
        <translation>B, upper:</translation>
    </message>
    <message>
        <source>C, нижняя:</source>
        <translation>C, lower:</translation>
    </message>
    <message>
        <source>C, верхняя:</source>
        <translation>C, upper:</translation>
    </message>
    <message>
        <source>Сервер не отвечает.</source>
        <translation>The server does not answer.</translation>
    </message>
    <message>
        <source>Получить PDF</source>
        <translation>Get the PDF</translation>
    </message>
    <message>
        <source>Страницы комплекта</source>
        <translation>The set’s pages</translation>
    </message>
    <message>
        <source>Документ ODT</source>
        <translation>ODT document</translation>
    </message>
    <message>
        <source>Файл листов (JSON)</source>
        <translation>Sheet file (JSON)</translation>
    </message>
    <message>
        <source>Ссылка на этот комплект</source>
        <translation>Link to this set</translation>
    </message>
    <message>
        <source>Страницы</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Предыдущая страница</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Страница %1 из %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Страница 1 из 1</source>
        <translation>Page 1 of 1</translation>
    </message>
    <message>
        <source>Следующая страница</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Страница 1 комплекта</source>
        <translation>Page 1 of the set</translation>
    </message>
    <message>
        <source>Страница %1 комплекта</source>
        <translation>Page %1 of the set</translation>
    </message>
</context>
<context>
    <name>WebServer</name>
    <message>
        <source>Не удалось собрать файл.</source>
        <translation>The file could not be put together.</translation>
    </message>
    <message>
        <source>В этом комплекте нет страницы %1: страниц в нём %2.</source>
        <translation>This set has no page %1: it has %2 pages.</translation>
    </message>
    <message>
        <source>Страница не собрана в программу.</source>
        <translation>The page is not built into the program.</translation>
    </message>
    <message>
        <source>Сервер занят: повторите запрос через %1 с.</source>
        <translation>The server is busy: ask again in %1 s.</translation>
    </message>
    <message>
        <source>Неверный запрос.</source>
        <translation>Bad request.</translation>
    </message>
    <message>
        <source>Нет такой страницы.</source>
        <translation>No such page.</translation>
    </message>
    <message>
        <source>Слишком длинный запрос.</source>
        <translation>The request is too long.</translation>
    </message>
    <message>
        <source>Неверный диапазон байтов.</source>
        <translation>Bad byte range.</translation>
    </message>
    <message>
        <source>Внутренняя ошибка сервера.</source>
        <translation>Internal server error.</translation>
    </message>
    <message>
        <source>Запрос не выполнен (%1).</source>
        <translation>The request failed (%1).</translation>
    </message>
    <message>
        <source>Метод %1 не поддерживается: только GET и HEAD.</source>
        <translation>Method %1 is not supported: only GET and HEAD.</translation>
    </message>
    <message>
        <source>У запроса не может быть тела.</source>
        <translation>A request cannot have a body.</translation>
    </message>
</context>
</TS>
