<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>PagesOption</name>
    <message numerus="yes">
        <source>параметр «--pages %1»: в комплекте всего %n страниц</source>
        <translation>
            <numerusform>параметр «--pages %1»: в комплекте всего %n страница</numerusform>
            <numerusform>параметр «--pages %1»: в комплекте всего %n страницы</numerusform>
            <numerusform>параметр «--pages %1»: в комплекте всего %n страниц</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewPrinter</name>
    <message numerus="yes">
        <source>Страницы с %1 по %2, выбранные в «Printer setup», выходят за комплект: в нём %n страниц. Выберите в «Printer setup» другие страницы.</source>
        <translation>
            <numerusform>Страницы с %1 по %2, выбранные в «Printer setup», выходят за комплект: в нём %n страница. Выберите в «Printer setup» другие страницы.</numerusform>
            <numerusform>Страницы с %1 по %2, выбранные в «Printer setup», выходят за комплект: в нём %n страницы. Выберите в «Printer setup» другие страницы.</numerusform>
            <numerusform>Страницы с %1 по %2, выбранные в «Printer setup», выходят за комплект: в нём %n страниц. Выберите в «Printer setup» другие страницы.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Напечатано в файл «%1»: %n страниц</source>
        <translation>
            <numerusform>Напечатано в файл «%1»: %n страница</numerusform>
            <numerusform>Напечатано в файл «%1»: %n страницы</numerusform>
            <numerusform>Напечатано в файл «%1»: %n страниц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Отправлено на принтер «%1»: %n страниц</source>
        <translation>
            <numerusform>Отправлено на принтер «%1»: %n страница</numerusform>
            <numerusform>Отправлено на принтер «%1»: %n страницы</numerusform>
            <numerusform>Отправлено на принтер «%1»: %n страниц</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SetDialog</name>
    <message numerus="yes">
        <source>%n разных уравнений</source>
        <translation>
            <numerusform>%n разное уравнение</numerusform>
            <numerusform>%n разных уравнения</numerusform>
            <numerusform>%n разных уравнений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: без повторов хватит на %n листов, в этом комплекте ни одно не повторится.</source>
        <translation>
            <numerusform>%1: без повторов хватит на %n лист, в этом комплекте ни одно не повторится.</numerusform>
            <numerusform>%1: без повторов хватит на %n листа, в этом комплекте ни одно не повторится.</numerusform>
            <numerusform>%1: без повторов хватит на %n листов, в этом комплекте ни одно не повторится.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: без повторов хватит на %n листов, дальше уравнения повторятся, но не на одном листе.</source>
        <translation>
            <numerusform>%1: без повторов хватит на %n лист, дальше уравнения повторятся, но не на одном листе.</numerusform>
            <numerusform>%1: без повторов хватит на %n листа, дальше уравнения повторятся, но не на одном листе.</numerusform>
            <numerusform>%1: без повторов хватит на %n листов, дальше уравнения повторятся, но не на одном листе.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n разных заданий</source>
        <translation>
            <numerusform>%n разное задание</numerusform>
            <numerusform>%n разных задания</numerusform>
            <numerusform>%n разных заданий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: без повторов хватит на %n листов, дальше задания повторятся, но не на одном листе.</source>
        <translation>
            <numerusform>%1: без повторов хватит на %n лист, дальше задания повторятся, но не на одном листе.</numerusform>
            <numerusform>%1: без повторов хватит на %n листа, дальше задания повторятся, но не на одном листе.</numerusform>
            <numerusform>%1: без повторов хватит на %n листов, дальше задания повторятся, но не на одном листе.</numerusform>
        </translation>
    </message>
</context>
</TS>
